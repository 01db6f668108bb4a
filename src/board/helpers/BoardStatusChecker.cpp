/*
 * Answers questions about the board and the orders by reading them afresh on each call; nothing is
 * kept between calls. Board contents come through a global slot request, whose failure reads as a
 * board without slots, and orders come from the currently registered queue, which may be missing.
 * Merge questions rest on one sum: an item of level n counts as 2 to the power n, because two of a
 * level make one of the next.
 */
#include "board/helpers/BoardStatusChecker.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "board/components/Bubble.h"
#include "board/core/BoardSlot.h"
#include "board/helpers/IOrderQueue.h"
#include "board/sources/RechargeableSource.h"
#include "events/records/BoardEvents.h"
#include "items/components/ChainMember.h"
#include "items/database/RuntimeDatabase.h"

namespace BoardManagement::Helpers {
namespace {

using AssetManagement::RuntimeDatabase;

std::vector<Ref<BoardSlot>> MainBoardSlots() {
    const auto request = RequestSlotsEvent::Get().SendGlobal(Channel::kBoard);
    return request->result == EventResult::Success && request->slots ? *request->slots : std::vector<Ref<BoardSlot>>{};
}

/// The highest level that merging items worth `sum` could reach.
int ReachableLevel(uint64_t sum) {
    // The highest set bit is the level. Two items of level 3 and one of level 4 give 8 + 8 + 16 =
    // 32, which is level 5. A sum of 0 would give -1, so the caller deals with that first.
    return std::bit_width(sum) - 1;
}

}  // namespace

bool BoardStatusChecker::CheckCheckpointOrderForBubbleItem(Ref<ItemTemplate>& item) {
    // Cleared first, so the caller holds null whenever the answer is false.
    item = nullptr;
    const IOrderQueue* queue = IOrderQueue::Current();
    if (!queue) return false;
    for (const Ref<ItemTemplate>& asked : queue->CheckPointOrderItems()) {
        // There is no early exit, so a later line that qualifies replaces an earlier one.
        if (asked && asked->Level() > kBubbleAboveLevel) item = asked;
    }
    return item != nullptr;
}

int BoardStatusChecker::ChainMaxLevelMergeWith(Ref<ItemTemplate> item, int quantity) {
    const std::vector<Ref<BoardSlot>> slots = MainBoardSlots();
    const auto asked = item->GetComponent<ChainMember>();
    if (!asked || !asked->chain) return 0;
    uint64_t sum = 0;
    for (const Ref<BoardSlot>& slot : slots) {
        const auto onBoard = slot->GetItem();
        const bool counts = onBoard && !onBoard->IsHidden() && !onBoard->HasComponent<Bubble>();
        const auto member = counts ? onBoard->GetComponent<ChainMember>() : nullptr;
        if (member && member->chain && member->chain->id == asked->chain->id) sum += uint64_t{1} << member->level;
    }
    if (sum == 0) return -1;
    const int current = ReachableLevel(sum);
    // With levels 2, 2 and 3 on the board the sum is 16, which reaches level 4. Three more of
    // level 2 make 28, still level 4, so the answer is 0; four more make 32, and the answer is 5.
    const int further = ReachableLevel(sum + (uint64_t{1} << asked->level) * static_cast<uint64_t>(quantity));
    return further != current ? further : 0;
}

int BoardStatusChecker::GetRequestCountOfItemInNextOrders(Ref<ItemTemplate> item, int checkCount) {
    const IOrderQueue* queue = IOrderQueue::Current();
    if (checkCount <= 0 || !queue) return 0;
    int count = 0;
    for (const auto& order : queue->NextOrdersItems(checkCount)) {
        // An order that names the item on two lines adds two.
        count += static_cast<int>(std::ranges::count_if(
            order, [&item](const Ref<ItemTemplate>& asked) { return asked && asked->id == item->id; }));
    }
    return count;
}

float BoardStatusChecker::CheckMaxCreatableCountOfItem(Ref<ItemTemplate> item) {
    const auto sources = RuntimeDatabase::Instance()->GetSourcesOfItem(item);
    if (sources.empty()) return -1;
    std::vector<int> ids;
    for (const Ref<ItemTemplate>& source : sources) ids.push_back(source->id);
    const int chainId = sources.front()->Chain()->id;

    float total = 0;
    for (const Ref<BoardSlot>& slot : MainBoardSlots()) {
        const auto onBoard = slot->GetItem();
        if (!onBoard || onBoard->IsHidden()) continue;
        const auto source = onBoard->GetComponent<RechargeableSource>();
        const auto member = onBoard->GetComponent<ChainMember>();
        // Only the chain of the first listed source is considered, and the check below narrows
        // that to the listed kinds themselves.
        if (!source || !member || !member->chain || member->chain->id != chainId) continue;
        if (!onBoard->Template() || std::ranges::find(ids, onBoard->Template()->id) == ids.end()) continue;
        const auto drop = std::ranges::find_if(source->items, [&item](const WeightedItem& entry) {
            return entry.item && entry.item->Template() && entry.item->Template()->id == item->id;
        });
        if (drop == source->items.end()) return -1;
        // The weight is used as the share of spawns that give the item: 0.25 of 12 spawns adds 3.
        // Sources that are known but not on the board leave the total at 0, which differs from the
        // -1 for no source.
        total += drop->weight * static_cast<float>(source->spawnCount);
    }
    return total;
}

}  // namespace BoardManagement::Helpers
