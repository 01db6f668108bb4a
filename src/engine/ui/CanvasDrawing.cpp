/*
 * Walks each canvas layer from back to front and appends its graphics to the draw list. The style,
 * which holds tint, clip, offset and muting, is worked out from the top of the hierarchy for the
 * layer's node, then handed down by copy as DrawTree descends. A graphic that covers the whole
 * screen empties the list first, and that takes earlier layers with it.
 */
#include "engine/ui/CanvasDrawing.h"

#include "engine/core/Errors.h"
#include "engine/device/Screen.h"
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
    // The offset stays in the style, so everything below the shifted node moves along with it.
    if (style.shiftedNode == &node) style.offset += style.shift;
}

/// Whether the graphic hides all that is drawn before it: it is opaque, unclipped and upright over the whole screen.
bool HidesTheScreen(const Graphic& graphic, const Color& color, const Mat4& localToScreen, const DrawStyle& style) {
    if (color.a < 1 || graphic.GetMaterial() || (graphic.Maskable() && style.clip) || !graphic.IsOpaque()) return false;
    // Rules out tilted graphics, whose bounds could reach the screen's corners while the graphic
    // does not. Mirrored ones pass, and the minimum and maximum below put their corners in order.
    if (localToScreen[0][1] != 0 || localToScreen[1][0] != 0) return false;
    const Rect area = graphic.GetTransform().GetRect();
    const Vec2 corner = localToScreen * Vec4(area.Min(), 0, 1);
    const Vec2 opposite = localToScreen * Vec4(area.Max(), 0, 1);
    return glm::all(glm::lessThanEqual(glm::min(corner, opposite), Vec2(0))) &&
           glm::all(glm::greaterThanEqual(glm::max(corner, opposite), Screen::Size()));
}

void DrawGraphic(Graphic& graphic, const DrawStyle& style, DrawList& list) {
    const Color color = graphic.GetColor() * style.tint;
    if (!(color.a > 0)) return;

    Mat4 localToScreen = graphic.GetTransform().LocalToWorld();
    localToScreen[3] += Vec4(style.offset, 0, 0);
    // What it hides would cost the device its filling for nothing, the most costly part of drawing on a phone.
    if (HidesTheScreen(graphic, color, localToScreen, style)) list.Clear();
    const Material* material = graphic.GetMaterial().Get();
    // The transform, clip, material and muting are all set for each graphic, so none carries over
    // from the one before.
    list.SetTransform(material ? material->Animate(localToScreen) : localToScreen);
    list.SetClip(graphic.Maskable() ? style.clip : std::nullopt);
    list.SetMaterial(material);
    list.SetMuted(style.isMuted);
    Guarded([&] { graphic.Draw(list, color); });
}

// Expects a style that already includes this node's own stylers. Zero alpha or a flat scale skips
// the children as well.
void DrawTree(const SceneNode& node, const DrawStyle& style, DrawList& list) {
    const Vec3& scale = node.GetTransform().LocalScale();
    if (!(style.tint.a > 0) || scale.x == 0 || scale.y == 0) return;

    for (const auto& component : node.Components()) {
        auto* graphic = Cast<Graphic>(component.get());
        if (graphic && graphic->IsActiveAndEnabled()) DrawGraphic(*graphic, style, list);
    }
    for (const auto& child : node.Children()) {
        if (!Canvas::ContinuesLayer(*child)) continue;
        // Each child gets a fresh copy, so that its stylers do not affect its siblings.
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
    // The clip from above must go before the node's own stylers run, because they may set a new
    // one that has to stay.
    if (canvas && canvas->OverrideSorting()) style.clip.reset();
    Descend(node, style);
    return style;
}

}  // namespace Engine
