#pragma once

#include "engine/layout/LayoutBehaviour.h"

namespace Engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

/// Gives its node the size that the node's text, picture or layout group asks for. It grows about its pivot.
/// Where a group above controls the same size, the group has the last word.
class ContentSizeFitter final : public LayoutBehaviour {
public:
    static void Describe(TypeInfo<ContentSizeFitter>& type);

    FitMode HorizontalFit() const { return m_HorizontalFit; }
    void SetHorizontalFit(FitMode mode) { ChangeSetting(m_HorizontalFit, mode); }
    FitMode VerticalFit() const { return m_VerticalFit; }
    void SetVerticalFit(FitMode mode) { ChangeSetting(m_VerticalFit, mode); }

    void Fit(Axis axis);

private:
    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
};

}  // namespace Engine
