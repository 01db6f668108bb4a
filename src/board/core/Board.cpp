/*
 * Gets the board's slots and an item's container by sending request events, so callers need no
 * reference to the grid. An answer counts only with Success.
 */
#include "board/core/Board.h"

#include "events/records/BoardEvents.h"
#include "events/records/PresentationEvents.h"

namespace BoardManagement {

const std::vector<Ref<BoardSlot>>& Board::Slots() {
    // Static, because the function returns a reference, which must outlive the call when no grid
    // answers.
    static const std::vector<Ref<BoardSlot>> none;
    const auto request = RequestSlotsEvent::Get().SendGlobal(Channel::kBoard);
    return request->result == EventResult::Success && request->slots ? *request->slots : none;
}

}  // namespace BoardManagement

namespace BoardManagement::Helpers {

std::shared_ptr<ItemContainer> BoardItemExtensions::ContentContainer(const std::shared_ptr<ItemInstance>& item) {
    const Ref<BoardSlot> slot = item ? item->GetSlot() : nullptr;
    if (!slot) return nullptr;
    const auto request = RequestItemContentContainerEvent::Get(item).SendGlobal(slot->EventChannel());
    return request->result == EventResult::Success ? request->contentContainer : nullptr;
}

}  // namespace BoardManagement::Helpers
