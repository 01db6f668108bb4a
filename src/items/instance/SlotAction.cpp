#include "items/instance/SlotAction.h"

#include <algorithm>
#include <array>

namespace BoardManagement {

int SlotAction::Order() const {
    constexpr std::array kActionOrders{
        kSkipRechargeGem, kSkipRechargeRewarded, kOpenChest,         kSkipChestOpening, kSell, kTrash,
        kUndoSell,        kSkipBubbleGem,        kSkipBubbleRewarded};
    constexpr int kOrderOfOthers = 100;

    const auto place = std::ranges::find(kActionOrders, Id);
    return place != kActionOrders.end() ? static_cast<int>(place - kActionOrders.begin()) + 1 : kOrderOfOthers;
}

}  // namespace BoardManagement
