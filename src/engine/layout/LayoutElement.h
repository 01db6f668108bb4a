/*
 * Stores per-node overrides that answer the layout system's questions about size. A setter marks
 * the layout dirty only when the value really changes, and the next rebuild reads the answers
 * through `Layout::Measure`. The ignore flag takes another path: the parent's group checks it
 * while gathering its children.
 */
#pragma once

#include "engine/layout/ILayoutElement.h"
#include "engine/layout/LayoutBehaviour.h"

namespace Engine {

/// Overrides the room that its node asks for, or takes the node out of its parent's layout.
class LayoutElement final : public LayoutBehaviour, public ILayoutElement {
public:
    static void Describe(TypeInfo<LayoutElement>& type);

    bool IgnoreLayout() const { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool ignore) { ChangeSetting(m_IgnoreLayout, ignore); }

    float MinWidth() const override { return m_MinWidth; }
    void SetMinWidth(float width) { ChangeSetting(m_MinWidth, width); }
    float PreferredWidth() const override { return m_PreferredWidth; }
    void SetPreferredWidth(float width) { ChangeSetting(m_PreferredWidth, width); }
    float FlexibleWidth() const override { return m_FlexibleWidth; }
    void SetFlexibleWidth(float share) { ChangeSetting(m_FlexibleWidth, share); }
    float MinHeight() const override { return m_MinHeight; }
    void SetMinHeight(float height) { ChangeSetting(m_MinHeight, height); }
    float PreferredHeight() const override { return m_PreferredHeight; }
    void SetPreferredHeight(float height) { ChangeSetting(m_PreferredHeight, height); }
    float FlexibleHeight() const override { return m_FlexibleHeight; }
    void SetFlexibleHeight(float share) { ChangeSetting(m_FlexibleHeight, share); }

    // Outranks the default priority of 0, so a set value wins even when it is smaller: 50 here
    // beats 200 from a group on the same node.
    int LayoutPriority() const override { return 1; }

private:
    bool m_IgnoreLayout = false;
    // Negative answers are skipped, so each size can be overridden without touching the others.
    float m_MinWidth = kUnset;
    float m_PreferredWidth = kUnset;
    float m_FlexibleWidth = kUnset;
    float m_MinHeight = kUnset;
    float m_PreferredHeight = kUnset;
    float m_FlexibleHeight = kUnset;
};

}  // namespace Engine
