#pragma once

#include <vector>

#include "board/core/BoardSlot.h"
#include "shell/developer/ContextMenuManager.h"

namespace BoardManagement {

/// The entries of a slot's developer menu, which a long press opens in sandbox mode: the slot's lock, its item and
/// that item's components, and the whole board. It keeps nothing between menus, and the entries that open a further
/// list build it when they are chosen.
class ContextMenuActionPopulator {
public:
    /// The most copies that one duplication makes.
    static constexpr int kMostCopies = 10;
    /// How long a reset slot stays empty.
    static constexpr int kResetFrames = 4;

    /// The item's entries offer what stands on the slot now.
    static std::vector<ContextMenu::ContextMenuItem> GenerateForSlot(Ref<BoardSlot> slot);
};

}  // namespace BoardManagement
