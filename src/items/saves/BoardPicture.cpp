/*
 * Reads a board drawn as rows of words into one flat list of prototypes. The legend and the marks
 * are read first into a `Key`, which then turns each cell into an item, or into null for an empty
 * one. Mistakes are reported at the entry or row where they stand.
 */
#include "items/saves/BoardPicture.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/content/TypeInfo.h"
#include "engine/core/ClassName.h"

namespace BoardManagement {
namespace {

constexpr std::string_view kEmptyCell = ".";
// A cell is split at the first of these signs, so no legend word may contain one.
constexpr std::string_view kMarkSigns = "!#$%&*+-/<=>?@^~";

/// Turns the words of a picture into prototypes.
class Key {
public:
    explicit Key(const ContentValue& picture) {
        for (const ContentValue& entry : picture.Require("legend").Entries()) AddWord(entry);
        if (const auto marks = picture.Find("marks")) {
            for (const ContentValue& entry : marks->Entries()) AddMark(entry);
        }
    }

    std::shared_ptr<ItemInstance> ItemFor(std::string_view cell, const ContentValue& row) const {
        if (cell == kEmptyCell) return nullptr;

        // In `Bean#!` the word is `Bean` and the signs are `#` and `!`. Without a sign,
        // `find_first_of` gives `npos` and the whole cell is the word.
        const std::string_view word = cell.substr(0, cell.find_first_of(kMarkSigns));
        const auto meaning = m_Legend.find(word);
        if (meaning == m_Legend.end()) row.Fail(fmt::format("'{}' begins with no word of the legend", cell));

        ComponentCollection components;
        for (const char sign : cell.substr(word.size())) {
            const auto mark = m_Marks.find(sign);
            if (mark == m_Marks.end()) row.Fail(fmt::format("'{}' has a sign that is not among the marks", cell));
            // What is in the list already wins over a later component of the same class. If `#`
            // and `!` both bring a lock, `Bean#!` keeps the one from `#`; the legend's components
            // come last and fill in the classes that no mark has brought.
            components.Append(mark->second.NotOverriddenBy(components));
        }
        components.Append(meaning->second.Components().NotOverriddenBy(components));
        return std::make_shared<ItemInstance>(meaning->second.Template(), std::move(components));
    }

private:
    void AddWord(const ContentValue& entry) {
        const std::string& word = entry.Key();
        // A space would split the word in two when a row is read, a sign would end it early, and
        // `.` already means an empty cell.
        if (word.empty() || word == kEmptyCell ||
            word.find_first_of(fmt::format(" {}", kMarkSigns)) != std::string::npos) {
            entry.Fail(fmt::format("'{}' cannot stand in a row as one word", word));
        }
        // Read straight into the map's element, since an `ItemInstance` cannot be copied.
        entry.ReadInto(m_Legend[word]);
        RequireSaved(m_Legend[word].Components(), entry);
    }

    void AddMark(const ContentValue& entry) {
        const std::string& sign = entry.Key();
        if (sign.size() != 1 || kMarkSigns.find(sign) == std::string_view::npos) {
            entry.Fail(fmt::format("a mark is one of the signs {}", kMarkSigns));
        }
        entry.ReadInto(m_Marks[sign.front()]);
        RequireSaved(m_Marks[sign.front()], entry);
    }

    // `ItemInstance::Serialize` skips components that cannot be serialized, so one in a picture
    // would silently be missing after a save. Failing here shows the author which entry brings it.
    static void RequireSaved(const ComponentCollection& components, const ContentValue& entry) {
        const auto unsaved = std::ranges::find_if_not(components, &ItemComponent::CanBeSerialized);
        if (unsaved == components.end()) return;
        const ItemComponent& component = **unsaved;
        entry.Fail(fmt::format("no save holds a {}", SimpleClassName(typeid(component))));
    }

    std::map<std::string, ItemInstance, std::less<>> m_Legend;
    std::map<char, ComponentCollection> m_Marks;
};

// Splits at any run of whitespace, so authors may pad the columns to line them up: `.   Bean#` is
// two cells.
std::vector<std::string> CellsOf(const ContentValue& row) {
    std::istringstream text(row.Text("a row of words"));
    return {std::istream_iterator<std::string>(text), {}};
}

}  // namespace
}  // namespace BoardManagement

void Engine::Codec<BoardManagement::BoardPicture>::Read(const ContentValue& value, BoardManagement::BoardPicture& out) {
    value.AllowOnly({"legend", "marks", "rows"});
    const BoardManagement::Key key(value);
    const std::vector<ContentValue> rows = value.Require("rows").Items();
    // The first row sets the width. A picture without rows is accepted and gives no cells.
    const size_t width = rows.empty() ? 0 : BoardManagement::CellsOf(rows.front()).size();

    out.cells.clear();
    for (const ContentValue& row : rows) {
        const std::vector<std::string> cells = BoardManagement::CellsOf(row);
        // Equal rows are what lets a flat list stand for a grid: counted from 0, column 3 of row 2
        // at a width of 7 is cell 2 * 7 + 3 = 17.
        if (cells.size() != width)
            row.Fail(fmt::format("this row has {} cells, the first has {}", cells.size(), width));
        for (const std::string& cell : cells) out.cells.push_back(key.ItemFor(cell, row));
    }
}
