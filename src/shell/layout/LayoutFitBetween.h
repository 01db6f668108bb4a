#pragma once

#include "shell/layout/LayoutConstraint.h"
#include "shell/layout/ReferencePoint.h"

namespace UI::inline Components {

/// Only heights are ever fitted: `Both` is `Vertical`, and `Horizontal` does nothing.
enum class LayoutOrientation { Vertical, Horizontal, Both };

/// Stretches its rectangle between the heights of two reference points, whichever is the higher.
class LayoutFitBetween final : public LayoutConstraint {
public:
    static void Describe(TypeInfo<LayoutFitBetween>& type);

    /// Does nothing while a point cannot be found, or the parent has no height.
    void Apply() override;

private:
    void ApplyVertical(const Vec3& first, const Vec3& second);

    /// How far the bottom reaches beyond the lower point is y, in heights of the parent. For the top it is 1 - y.
    Vec2 m_SelfMinAnchor{0};
    Vec2 m_SelfMaxAnchor{1};
    ReferencePoint m_Point1;
    ReferencePoint m_Point2;
    LayoutOrientation m_Orientation = LayoutOrientation::Vertical;
    /// In a larger gap the rectangle shrinks about its pivot.
    float m_MaxHeight = 2000;
};

}  // namespace UI::inline Components
