/*
 * Ranks the buttons of an item by their ids and decides whether a button's hint is due. The hint
 * depends on a set kept for the run and on a flag in the save.
 */
#include "items/instance/SlotAction.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "events/saving/SerializationContext.h"

namespace BoardManagement {
namespace {

/// The hints that this run has asked about already, shown or not.
struct CheckedTutorialIds {
    std::set<int> ids;
};

}  // namespace

int SlotAction::Order() const {
    constexpr std::array kActionOrders{
        kSkipRechargeGem, kSkipRechargeRewarded, kOpenChest,         kSkipChestOpening, kSell, kTrash,
        kUndoSell,        kSkipBubbleGem,        kSkipBubbleRewarded};
    constexpr int kOrderOfOthers = 100;

    const auto* const place = std::ranges::find(kActionOrders, Id);
    // The rank is the place in the list counted from 1: `kSkipRechargeGem` gives 1, `kSell` gives
    // 5, and an id that is not listed gives 100 and so comes last.
    return place != kActionOrders.end() ? static_cast<int>(place - kActionOrders.begin()) + 1 : kOrderOfOthers;
}

bool SlotAction::NeedsTutorial() const {
    // This test comes first so that an action without a hint does not use up its `TutorialId`.
    if (!TutorialHand && !TutorialFocus && TutorialText.empty()) return false;
    if (!Runtime::Get<CheckedTutorialIds>().ids.insert(TutorialId).second) return false;

    SerializationContext& save = SerializationContext::Default();
    const std::string key = fmt::format("slot_tuto_{}", TutorialId);
    const bool wasShown = save.GetBool(key, false);
    save.SetBool(key, true);
    save.Push();
    return !wasShown;
}

}  // namespace BoardManagement
