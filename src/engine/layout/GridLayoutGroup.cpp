/*
 * Works out how many cells go on a line and how many lines there are, asks for room accordingly,
 * and then places the children. The horizontal passes ask for a width and give every child the
 * cell size; the vertical passes count rows and set positions on both axes. In flexible mode the
 * row count comes from the group's current width, so the width must be settled before the vertical
 * passes run.
 */
#include "engine/layout/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/content/TypeInfo.h"

namespace Engine {
namespace {

/// Keeps rounding from costing a cell that fits exactly.
constexpr float kFitTolerance = 0.001F;

// Rounds up without adding `perLine`, which may be the largest int: 7 children at 3 per line give
// 6 / 3 + 1 = 3 lines. With no children the division is skipped, so `perLine` may then be 0.
int LinesFor(int children, int perLine) {
    return children > 0 ? (children - 1) / perLine + 1 : 0;
}

}  // namespace

void GridLayoutGroup::Describe(TypeInfo<GridLayoutGroup>& type) {
    type.Extends<LayoutGroup>();
    type.Field("cellSize", &GridLayoutGroup::m_CellSize);
    type.Field("spacing", &GridLayoutGroup::m_Spacing);
    type.Field("startCorner", &GridLayoutGroup::m_StartCorner);
    type.Field("startAxis", &GridLayoutGroup::m_StartAxis);
    type.Field("constraint", &GridLayoutGroup::m_Constraint);
    type.Field("constraintCount", &GridLayoutGroup::m_ConstraintCount);
}

void GridLayoutGroup::SetConstraint(Constraint constraint, int count) {
    ChangeSetting(m_Constraint, constraint);
    ChangeSetting(m_ConstraintCount, count);
}

void GridLayoutGroup::OnValidate() {
    if (m_ConstraintCount < 1) throw std::invalid_argument("constraintCount must be at least 1");
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    // One column is the least it can do with; the preferred count makes a roughly square grid, so
    // 10 children ask for 4 columns.
    if (m_Constraint == Constraint::Flexible) return AskFor(kHorizontal, 1, ToInt(std::ceil(std::sqrt(ChildCount()))));
    AskFor(kHorizontal, Capacity(kHorizontal), Capacity(kHorizontal));
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const bool hasFixedRows = m_Constraint == Constraint::FixedRowCount;
    const int rows = hasFixedRows ? Capacity(kVertical) : LinesFor(ChildCount(), Capacity(kHorizontal));
    AskFor(kVertical, rows, rows);
}

void GridLayoutGroup::SetCellsAlongAxis(Axis axis) {
    if (axis == kHorizontal) {
        for (const Ref<Transform> child : LayoutChildren()) child->SetSize(m_CellSize);
        return;
    }

    const int count = ChildCount();
    const Axis along = m_StartAxis == Direction::Horizontal ? kHorizontal : kVertical;
    const Axis across = along == kHorizontal ? kVertical : kHorizontal;
    // Capping at the child count keeps an unlimited capacity from stretching the line used for
    // alignment and mirroring.
    const int perLine = std::min(Capacity(along), count);
    const int lines = std::min(Capacity(across), LinesFor(count, perLine));
    const glm::bvec2 isMirrored(m_StartCorner == Corner::TopRight || m_StartCorner == Corner::BottomRight,
                                m_StartCorner == Corner::BottomLeft || m_StartCorner == Corner::BottomRight);

    for (int i = 0; i < count; ++i) {
        const auto place = [&](Axis on, int cell, int cells, int alignedCells) {
            // Mirroring counts from the far end: in a line of 3, cell 0 takes step 2.
            const auto steps = static_cast<float>(isMirrored[on] ? cells - 1 - cell : cell);
            const float offset = StartOffset(on, LengthOf(on, alignedCells)) + (m_CellSize + m_Spacing)[on] * steps;
            SetChildAlongAxis(*LayoutChildren()[i], on, offset, m_CellSize[on]);
        };
        const int line = i / perLine;
        // With 7 children at 3 per line, the last line holds min(3, 7 - 6) = 1.
        place(along, i % perLine, perLine, AlignedLineLength(std::min(perLine, count - line * perLine), perLine));
        place(across, line, lines, lines);
    }
}

int GridLayoutGroup::Capacity(Axis axis) const {
    if (m_Constraint != Constraint::Flexible) {
        // Keeps the divisor in `LinesFor` positive whatever count is stored.
        const int fixed = std::max(m_ConstraintCount, 1);
        const Axis fixedAxis = m_Constraint == Constraint::FixedColumnCount ? kHorizontal : kVertical;
        return axis == fixedAxis ? fixed : std::max(LinesFor(ChildCount(), fixed), 1);
    }
    const float step = m_CellSize[axis] + m_Spacing[axis];
    // Cells that take up no length fit without limit, and the division below needs a positive
    // step.
    if (step <= 0) return std::numeric_limits<int>::max();
    const float room = GetTransform().Size()[axis] - PaddingAlong(axis);
    // The last cell needs no gap after it, so one spacing is added to the room: 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3.
    return std::max(ToInt((room + m_Spacing[axis] + kFitTolerance) / step), 1);
}

float GridLayoutGroup::LengthOf(Axis axis, int cells) const {
    return cells > 0 ? static_cast<float>(cells) * (m_CellSize[axis] + m_Spacing[axis]) - m_Spacing[axis] : 0;
}

void GridLayoutGroup::AskFor(Axis axis, int minCells, int preferredCells) {
    const float padding = PaddingAlong(axis);
    SetLayoutInput(axis, {padding + LengthOf(axis, minCells), padding + LengthOf(axis, preferredCells), kUnset});
}

}  // namespace Engine
