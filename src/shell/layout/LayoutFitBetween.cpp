/*
 * Turns the world heights of the two points into fractions of the parent's height and makes those
 * the vertical anchors. Horizontal values are read and written back as they are.
 */
#include "shell/layout/LayoutFitBetween.h"

#include <algorithm>
#include <cmath>

#include "engine/content/TypeInfo.h"
#include "framework/helpers/ValueCopies.h"

namespace UI::inline Components {

void LayoutFitBetween::Describe(TypeInfo<LayoutFitBetween>& type) {
    type.Field("SelfMinAnchor", &LayoutFitBetween::m_SelfMinAnchor);
    type.Field("SelfMaxAnchor", &LayoutFitBetween::m_SelfMaxAnchor);
    type.Field("Point1", &LayoutFitBetween::m_Point1);
    type.Field("Point2", &LayoutFitBetween::m_Point2);
    type.Field("Orientation", &LayoutFitBetween::m_Orientation);
    type.Field("MaxHeight", &LayoutFitBetween::m_MaxHeight);
}

void LayoutFitBetween::Apply() {
    if (m_Orientation == LayoutOrientation::Horizontal) return;
    Vec3 first;
    Vec3 second;
    if (LayoutEngine::TryGetPosition(m_Point1, first) && LayoutEngine::TryGetPosition(m_Point2, second)) {
        ApplyVertical(first, second);
    }
}

void LayoutFitBetween::ApplyVertical(const Vec3& first, const Vec3& second) {
    Transform& self = GetTransform();
    const Ref<Transform> parent = self.Parent();
    if (!parent) return;

    const auto [bottomLeft, topLeft, topRight, bottomRight] = parent->WorldCorners();
    // With a parent from y 100 to y 300, points at 150 and 250 give 0.25 and 0.75. A parent
    // without height divides by zero, and the test below then gives up before anything is written.
    const Vec2 fractions = (Vec2(first.y, second.y) - bottomLeft.y) / (topRight.y - bottomLeft.y);
    if (!std::isfinite(fractions.x) || !std::isfinite(fractions.y)) return;

    const float bottom = std::min(fractions.x, fractions.y) - m_SelfMinAnchor.y;
    const float top = std::max(fractions.x, fractions.y) + (1 - m_SelfMaxAnchor.y);
    // In a parent 3000 high, anchors at 0.1 and 0.9 span 2400. With a maximum of 2000 the excess
    // is 400, and the negative size delta takes it off again.
    const float excess = std::max(parent->Size().y * (top - bottom) - m_MaxHeight, 0.0F);
    self.SetAnchors(Helpers::WithY(self.AnchorMin(), bottom), Helpers::WithY(self.AnchorMax(), top));
    self.SetAnchoredPosition(Helpers::WithY(self.AnchoredPosition(), 0));
    self.SetSizeDelta(Helpers::WithY(self.SizeDelta(), -excess));
}

}  // namespace UI::inline Components
