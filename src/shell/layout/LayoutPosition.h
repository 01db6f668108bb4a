#pragma once

#include "shell/layout/LayoutConstraint.h"
#include "shell/layout/ReferencePoint.h"

namespace UI::inline Components {

/// Puts a point of its own rectangle, which becomes the pivot, on a reference point.
class LayoutPosition final : public LayoutConstraint {
public:
    static void Describe(TypeInfo<LayoutPosition>& type);

    /// While the point cannot be found the node stays where it is, and the log says so once.
    void Apply() override;

private:
    Vec2 m_SelfAnchor{0.5F};
    ReferencePoint m_Point;

    bool m_IsPointLost = false;
};

}  // namespace UI::inline Components
