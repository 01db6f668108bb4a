#pragma once

#include <memory>
#include <vector>

#include "board/core/BoardSlot.h"

namespace BoardManagement {

class ItemContainer;

/// The main board, for features that stand outside it.
class Board {
public:
    /// The main grid's own list, which lasts as long as the board scene; empty when no grid answers.
    static const std::vector<Ref<BoardSlot>>& Slots();
};

}  // namespace BoardManagement

namespace BoardManagement::Helpers {

/// Reaches from a live item to the board-side objects that belong to it.
class BoardItemExtensions {
public:
    /// What draws the item on its board, if anything does yet.
    static std::shared_ptr<ItemContainer> ContentContainer(const std::shared_ptr<ItemInstance>& item);
};

}  // namespace BoardManagement::Helpers
