/*
 * Resizes the node on one axis to the minimum or preferred size that `Layout::Measure` reports at
 * that moment; an unconstrained axis is left alone.
 */
#include "engine/layout/ContentSizeFitter.h"

#include "engine/content/TypeInfo.h"

namespace Engine {

void ContentSizeFitter::Describe(TypeInfo<ContentSizeFitter>& type) {
    type.Field("horizontalFit", &ContentSizeFitter::m_HorizontalFit);
    type.Field("verticalFit", &ContentSizeFitter::m_VerticalFit);
}

void ContentSizeFitter::Fit(Axis axis) {
    const FitMode mode = axis == kHorizontal ? m_HorizontalFit : m_VerticalFit;
    if (mode == FitMode::Unconstrained) return;
    const LayoutSizes wanted = Layout::Measure(Node(), axis);
    // Starts from the current size, so the other axis keeps its value.
    Vec2 size = GetTransform().Size();
    size[axis] = mode == FitMode::MinSize ? wanted.min : wanted.preferred;
    GetTransform().SetSize(size);
}

}  // namespace Engine
