#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/layout/Alignment.h"
#include "engine/layout/ILayoutElement.h"
#include "engine/layout/LayoutBehaviour.h"

namespace Engine {

/// Places the children of its node, and asks for the room that they need.
class LayoutGroup : public LayoutBehaviour, public ILayoutElement {
public:
    static void Describe(TypeInfo<LayoutGroup>& type);

    const Insets& Padding() const { return m_Padding; }
    void SetPadding(const Insets& padding) { ChangeSetting(m_Padding, padding); }
    Alignment ChildAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(Alignment alignment) { ChangeSetting(m_ChildAlignment, alignment); }

    /// The four passes of a rebuild, in their order. Input is calculated from the innermost group outwards, and
    /// layout is set from the outermost inwards. This class's own first pass gathers `LayoutChildren`.
    virtual void CalculateLayoutInputHorizontal();
    virtual void SetLayoutHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual void SetLayoutVertical() = 0;

    float MinWidth() const override { return m_Input[kHorizontal].min; }
    float PreferredWidth() const override { return m_Input[kHorizontal].preferred; }
    float FlexibleWidth() const override { return m_Input[kHorizontal].flexible; }
    float MinHeight() const override { return m_Input[kVertical].min; }
    float PreferredHeight() const override { return m_Input[kVertical].preferred; }
    float FlexibleHeight() const override { return m_Input[kVertical].flexible; }

protected:
    void OnChildrenChanged() override { MarkLayoutDirty(); }
    void OnChildRectChanged() override { MarkLayoutDirty(); }

    /// The active children that do not ignore layout.
    std::span<const Ref<Transform>> LayoutChildren() const { return m_LayoutChildren; }

    /// What the group asks for, padding included.
    const LayoutSizes& LayoutInput(Axis axis) const { return m_Input[axis]; }
    void SetLayoutInput(Axis axis, const LayoutSizes& sizes) { m_Input[axis] = sizes; }

    /// On both sides together.
    float PaddingAlong(Axis axis) const;
    /// Where content of this length begins: after the padding and the alignment's share of the free length.
    float StartOffset(Axis axis, float length) const;

    /// Anchors a child to the group's left or top edge, with its own such edge `offset` to the right or below.
    static void SetChildAlongAxis(Transform& child, Axis axis, float offset, float size);

private:
    Insets m_Padding;
    Alignment m_ChildAlignment = Alignment::TopLeft;

    std::vector<Ref<Transform>> m_LayoutChildren;
    std::array<LayoutSizes, 2> m_Input;
};

}  // namespace Engine
