#pragma once

#include <memory>

#include "engine/elements/Element.h"
#include "engine/elements/ScrollView.h"

namespace EditorUIControls {

/// A grid of cells of the authoring tools, which scrolls both ways. Its top-left cell is the corner between the
/// headings of the rows and those of the columns, and is styled apart.
class Table final : public Engine::Elements::Element {
public:
    static constexpr float kRowHeight = 26;
    static constexpr float kCellWidth = 100;

    /// Throws `std::invalid_argument` for a negative count.
    Table(int rows, int columns);

    /// Replaces what the cell holds. Throws `std::out_of_range` for a cell that the table does not have, and
    /// `std::invalid_argument` for no content, which leaves the cell as it was.
    void SetCellContent(int row, int column, std::unique_ptr<Engine::Elements::Element> content);

    Engine::Elements::ScrollView& View() const { return *m_View; }
    /// Throws `std::out_of_range` for a cell that the table does not have.
    Engine::Elements::Element& Cell(int row, int column) const;

private:
    Engine::Elements::ScrollView* m_View;
};

}  // namespace EditorUIControls
