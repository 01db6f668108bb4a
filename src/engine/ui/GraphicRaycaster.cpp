/*
 * Finds the frontmost graphic at a point of the screen. TopmostAt takes the canvas layers from
 * last to first, and TopmostIn searches each one depth first until IsHit accepts a graphic.
 * Rectangles are tested in the node's own space, so scaled and turned nodes are hit where they
 * really are.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {
namespace {

bool PassesFilters(const SceneNode& node, Vec2 point) {
    bool passes = true;
    for (const SceneNode* each = &node; each && passes; each = each->Parent().Get()) {
        for (const auto& component : each->Components()) {
            const auto* filter = CastIfEnabled<IRaycastFilter>(component.get());
            // A filter that throws leaves `passes` true and so does not block the pointer. After
            // the first refusal no further filter is asked.
            if (filter && passes) Guarded([&] { passes = filter->IsRaycastLocationValid(point); });
        }
    }
    return passes;
}

bool IsHit(const Graphic& graphic, Vec2 point) {
    if (!graphic.RaycastTarget() || !ContainsScreenPoint(graphic.GetTransform(), point)) return false;

    // Only the nearest raycaster counts: if it is disabled, an enabled one further up does not
    // help.
    const Ref<GraphicRaycaster> raycaster = graphic.Node().GetComponentInParent<GraphicRaycaster>();
    if (!raycaster || !raycaster->IsActiveAndEnabled()) return false;

    // A graphic that is not maskable escapes the clip, but the filters above it still apply.
    const std::optional<Rect> clip = graphic.Maskable() ? StyleOf(graphic.Node()).clip : std::nullopt;
    return (!clip || clip->Contains(point)) && PassesFilters(graphic.Node(), point);
}

Graphic* TopmostIn(const SceneNode& node, Vec2 point) {
    // Children come before the node's own graphics, and later siblings before earlier ones. A
    // child that does not continue the layer is skipped with everything below it.
    for (int i = node.ChildCount() - 1; i >= 0; --i) {
        const SceneNode& child = node.Child(i);
        if (Graphic* hit = Canvas::ContinuesLayer(child) ? TopmostIn(child, point) : nullptr) return hit;
    }
    for (const auto& component : node.Components()) {
        auto* graphic = CastIfEnabled<Graphic>(component.get());
        if (graphic && IsHit(*graphic, point)) return graphic;
    }
    return nullptr;
}

}  // namespace

Ref<Graphic> GraphicRaycaster::TopmostAt(Vec2 screenPoint) {
    const std::span<const Canvas* const> layers = Canvas::Layers();
    // NOLINTNEXTLINE(modernize-loop-convert): clang 14 cannot read a reversed view of a span.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (Graphic* hit = TopmostIn((*layer)->Node(), screenPoint)) return hit;
    }
    return nullptr;
}

std::optional<Vec2> ScreenToLocal(const Transform& transform, Vec2 screenPoint) {
    const Mat4& localToScreen = transform.LocalToWorld();
    const glm::mat2 axes(localToScreen);
    // Also turns away infinite, NaN and denormal determinants, for which the inverse below would
    // be useless.
    if (!std::isnormal(glm::determinant(axes))) return std::nullopt;
    // Undoes the translation first, then scale and rotation: with a scale of 2 and an origin at
    // (100, 50), the point (120, 60) becomes (10, 5).
    return glm::inverse(axes) * (screenPoint - Vec2(localToScreen[3]));
}

bool ContainsScreenPoint(const Transform& transform, Vec2 screenPoint) {
    const std::optional<Vec2> local = ScreenToLocal(transform, screenPoint);
    return local && transform.GetRect().Contains(*local);
}

}  // namespace Engine
