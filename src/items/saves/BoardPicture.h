#pragma once

#include <memory>
#include <vector>

#include "items/instance/ItemInstance.h"

namespace BoardManagement {

/// A board as an author draws it. Each cell is "." or a word of the legend, and each mark after the word adds
/// components to that item.
///
///     legend: {c1: Items/Coffee/Bean, c2: Items/Coffee/Handful}
///     marks: {"!": [Locked], "?": [Hidden, Locked]}
///     rows:
///       - c2?  c1!  c2?
///       - c1   .    c1
struct BoardPicture {
    /// A prototype for each slot, row after row. Null where the slot is empty.
    std::vector<std::shared_ptr<ItemInstance>> cells;
};

}  // namespace BoardManagement

template <>
struct Engine::Codec<BoardManagement::BoardPicture> {
    static void Read(const ContentValue& value, BoardManagement::BoardPicture& out);
    /// Nothing changes a prototype, so copies share them.
    static void Copy(const BoardManagement::BoardPicture& from, BoardManagement::BoardPicture& to, const Remap&) {
        to = from;
    }
};
