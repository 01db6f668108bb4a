/*
 * Builds a scrollable grid as nested elements: one line per row inside the scroll view, and one
 * cell per column inside each line. No separate index is kept. Lines and cells are added in order,
 * so a cell's row and column are also its child positions, and adding or removing lines or cells
 * elsewhere would break the lookup.
 */
#include "shell/design/Table.h"

#include <stdexcept>

namespace EditorUIControls {

using Engine::Elements::Element;
using Engine::Elements::ScrollView;
using Engine::Elements::ScrollViewMode;

Table::Table(int rows, int columns) {
    // Zero is allowed: Table(0, 3) has no lines, and Table(2, 0) has two lines without cells.
    if (rows < 0 || columns < 0) throw std::invalid_argument("A table cannot have fewer than no rows or columns");
    AddToClassList("basic-table");
    m_View = &Add<ScrollView>(ScrollViewMode::VerticalAndHorizontal);
    for (int row = 0; row < rows; ++row) {
        auto& line = m_View->Add<Element>();
        line.AddToClassList("basic-table-row");
        line.GetStyle().height = kRowHeight;
        for (int column = 0; column < columns; ++column) {
            auto& cell = line.Add<Element>();
            // Just the top left cell gets the "empty" class; in a table of 2 by 3 the other five
            // are ordinary cells.
            cell.AddToClassList(row == 0 && column == 0 ? "basic-table-cell-empty" : "basic-table-cell");
            cell.GetStyle().width = kCellWidth;
        }
    }
}

Element& Table::Cell(int row, int column) const {
    // Cast to size_t, -1 would become a huge index, so negatives are refused first. Indices past
    // the end are left to ChildAt.
    if (row < 0 || column < 0) throw std::out_of_range("A table has no cell before its first");
    return m_View->ContentContainer().ChildAt(static_cast<size_t>(row)).ChildAt(static_cast<size_t>(column));
}

// NOLINTNEXTLINE(readability-make-member-function-const): it changes the table's own cell.
void Table::SetCellContent(int row, int column, std::unique_ptr<Element> content) {
    Element& cell = Cell(row, column);
    // Checked before the cell is emptied, so that a failed call loses nothing.
    if (!content) throw std::invalid_argument("A cell cannot be given no content");
    // Without this the new content would be added beside the old.
    cell.Clear();
    cell.Add(std::move(content));
}

}  // namespace EditorUIControls
