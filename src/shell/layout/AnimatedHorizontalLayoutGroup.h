#pragma once

#include "engine/layout/LayoutGroup.h"
#include "events/Namespaces.h"

namespace UI {

/// A row that, when told to, lets its active children glide to their packed places and takes their width. It leaves
/// their anchors and pivots alone, so both belong on the left.
class AnimatedHorizontalLayoutGroup final : public LayoutGroup {
public:
    static void Describe(TypeInfo<AnimatedHorizontalLayoutGroup>& type);

    /// Has it work in every frame until all children have arrived. Nothing else wakes it.
    void Dirty() { m_IsDirty = true; }
    /// One step of the glide.
    void Refresh();

    void CalculateLayoutInputHorizontal() override {}
    void SetLayoutHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    void SetLayoutVertical() override {}

    float MinWidth() const override { return m_Width; }
    float PreferredWidth() const override { return m_Width; }

private:
    void OnUpdate() override;

    float m_Spacing = 6;
    /// The share of the remaining way that is covered, per second.
    float m_Sharpness = 6;

    float m_Width = 0;
    bool m_IsDirty = false;
};

}  // namespace UI
