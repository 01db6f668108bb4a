#pragma once

#include "engine/core/Ref.h"
#include "events/records/Payloads.h"

namespace BoardManagement::Helpers {

/// Read-only questions about the main board and the coming orders, for the merge bubbles and for ranking shop offers.
/// It is the only part of the board that asks the order queue anything.
class BoardStatusChecker {
public:
    /// The last kind of the checkpoint order above `kBubbleAboveLevel`, which merges of its chain bubble for.
    static bool CheckCheckpointOrderForBubbleItem(Ref<ItemTemplate>& item);
    /// The level that merging the whole chain on the board newly reaches with `quantity` more of the item; 0 when
    /// none, -1 when the chain is not on the board. Hidden and bubbled items cannot be merged, and do not count.
    static int ChainMaxLevelMergeWith(Ref<ItemTemplate> item, int quantity);
    /// How many lines of the next `checkCount` designed orders ask for the item, whatever their counts.
    static int GetRequestCountOfItemInNextOrders(Ref<ItemTemplate> item, int checkCount);
    /// How many of the item one charge of the rechargeable sources on the board is expected to give; -1 when no
    /// source makes it.
    static float CheckMaxCreatableCountOfItem(Ref<ItemTemplate> item);

    static constexpr int kBubbleAboveLevel = 6;
};

}  // namespace BoardManagement::Helpers
