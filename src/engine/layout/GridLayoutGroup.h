#pragma once

#include "engine/layout/LayoutGroup.h"

namespace Engine {

/// Puts its children into cells of one size, line by line.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };
    enum class Direction { Horizontal, Vertical };
    /// `Flexible` takes as many cells as the rectangle has room for.
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    static void Describe(TypeInfo<GridLayoutGroup>& type);

    Vec2 CellSize() const { return m_CellSize; }
    void SetCellSize(Vec2 size) { ChangeSetting(m_CellSize, size); }
    Vec2 Spacing() const { return m_Spacing; }
    void SetSpacing(Vec2 spacing) { ChangeSetting(m_Spacing, spacing); }
    void SetConstraint(Constraint constraint, int count);

    void OnValidate() override;
    void CalculateLayoutInputHorizontal() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(kHorizontal); }
    void CalculateLayoutInputVertical() override;
    void SetLayoutVertical() override { SetCellsAlongAxis(kVertical); }

protected:
    /// Along the start axis, the number of cells that the alignment reckons with for a line that holds `filled`
    /// children where there is room for `full`. Answering `filled` aligns an incomplete last line on its own.
    virtual int AlignedLineLength([[maybe_unused]] int filled, int full) const { return full; }

    /// The horizontal pass only sizes the children, since their places can depend on the group's height.
    void SetCellsAlongAxis(Axis axis);

private:
    int ChildCount() const { return static_cast<int>(LayoutChildren().size()); }
    /// The number of columns or rows that the constraint or the rectangle allows; at least 1.
    int Capacity(Axis axis) const;
    float LengthOf(Axis axis, int cells) const;
    void AskFor(Axis axis, int minCells, int preferredCells);

    Vec2 m_CellSize{100};
    Vec2 m_Spacing{0};
    Corner m_StartCorner = Corner::TopLeft;
    Direction m_StartAxis = Direction::Horizontal;
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 2;
};

}  // namespace Engine
