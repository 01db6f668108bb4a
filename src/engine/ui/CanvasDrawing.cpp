#include "engine/ui/CanvasDrawing.h"

#include "engine/core/Errors.h"
#include "engine/graphics/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {
namespace {

/// Turns the style of a node's parent into that of the node.
void Descend(const SceneNode& node, DrawStyle& style) {
    for (const auto& component : node.Components()) {
        if (const auto* styler = CastIfEnabled<IDrawStyler>(component.get())) styler->Restyle(style);
    }
    if (style.shiftedNode == &node) style.offset += style.shift;
}

void DrawGraphic(Graphic& graphic, const DrawStyle& style, DrawList& list) {
    const Color color = graphic.GetColor() * style.tint;
    if (!(color.a > 0)) return;

    Mat4 localToScreen = graphic.GetTransform().LocalToWorld();
    localToScreen[3] += Vec4(style.offset, 0, 0);
    const Material* material = graphic.GetMaterial().Get();
    list.SetTransform(material ? material->Animate(localToScreen) : localToScreen);
    list.SetClip(graphic.Maskable() ? style.clip : std::nullopt);
    list.SetMaterial(material);
    list.SetMuted(style.isMuted);
    Guarded([&] { graphic.Draw(list, color); });
}

void DrawTree(const SceneNode& node, const DrawStyle& style, DrawList& list) {
    const Vec3& scale = node.GetTransform().LocalScale();
    if (!(style.tint.a > 0) || scale.x == 0 || scale.y == 0) return;

    for (const auto& component : node.Components()) {
        auto* graphic = Cast<Graphic>(component.get());
        if (graphic && graphic->IsActiveAndEnabled()) DrawGraphic(*graphic, style, list);
    }
    for (const auto& child : node.Children()) {
        if (!Canvas::ContinuesLayer(*child)) continue;
        DrawStyle childStyle = style;
        Descend(*child, childStyle);
        DrawTree(*child, childStyle, list);
    }
}

}  // namespace

void DrawCanvases(DrawList& list) {
    for (const Canvas* layer : Canvas::Layers()) DrawTree(layer->Node(), StyleOf(layer->Node()), list);
}

DrawStyle StyleOf(const SceneNode& node) {
    const Ref<SceneNode> parent = node.Parent();
    DrawStyle style = parent ? StyleOf(*parent) : DrawStyle();
    const Ref<Canvas> canvas = node.GetComponent<Canvas>();
    if (canvas && canvas->OverrideSorting()) style.clip.reset();
    Descend(node, style);
    return style;
}

}  // namespace Engine
