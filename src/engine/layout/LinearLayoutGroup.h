#pragma once

#include "engine/layout/LayoutGroup.h"

namespace Engine {

/// Puts its children one after the other along an axis.
class LinearLayoutGroup : public LayoutGroup {
public:
    static void Describe(TypeInfo<LinearLayoutGroup>& type);

    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing) { ChangeSetting(m_Spacing, spacing); }

    /// A controlled size follows what the child asks for and the room there is. Any other stays as it is.
    void SetControlChildWidth(bool control) { ChangeSetting(m_ControlChildWidth, control); }
    void SetControlChildHeight(bool control) { ChangeSetting(m_ControlChildHeight, control); }
    /// Gives every child a share of the spare room: to fill if its size is controlled, or else to be aligned in.
    void SetExpandChildWidth(bool expand) { ChangeSetting(m_ExpandChildWidth, expand); }
    void SetExpandChildHeight(bool expand) { ChangeSetting(m_ExpandChildHeight, expand); }

    void CalculateLayoutInputHorizontal() override;
    void SetLayoutHorizontal() override { Arrange(kHorizontal); }
    void CalculateLayoutInputVertical() override { CalculateInput(kVertical); }
    void SetLayoutVertical() override { Arrange(kVertical); }

protected:
    explicit LinearLayoutGroup(Axis direction) : m_Direction(direction) {}

private:
    bool Controls(Axis axis) const { return axis == kHorizontal ? m_ControlChildWidth : m_ControlChildHeight; }
    LayoutSizes SizesOf(const Transform& child, Axis axis) const;
    void CalculateInput(Axis axis);
    void Arrange(Axis axis) { axis == m_Direction ? ArrangeAlong(axis) : ArrangeAcross(axis); }
    void ArrangeAlong(Axis axis);
    void ArrangeAcross(Axis axis);
    void PlaceInCell(Transform& child, Axis axis, float offset, float length) const;

    Axis m_Direction;
    float m_Spacing = 0;
    bool m_ControlChildWidth = false;
    bool m_ControlChildHeight = false;
    bool m_ExpandChildWidth = false;
    bool m_ExpandChildHeight = false;
};

/// A row, from left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(kHorizontal) {}
};

/// A column, from the top down.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(kVertical) {}
};

}  // namespace Engine
