#pragma once

#include <memory>
#include <utility>

#include "events/bus/EventBaseOf.h"
#include "events/records/Payloads.h"

namespace BoardManagement::inline EventImplementations {

/// An item has been made for a slot. It knows its slot already; the grid puts it there on hearing this.
struct CreateInstanceEvent final : EventBaseOf<CreateInstanceEvent> {
    std::shared_ptr<ItemInstance> instance;
    Ref<BoardSlot> slot;

    static auto Get(Ref<BoardSlot> slot, std::shared_ptr<ItemInstance> instance) {
        return GetPooledInternal<&CreateInstanceEvent::slot, &CreateInstanceEvent::instance>(slot, std::move(instance));
    }
};

/// An item leaves its board. It is disposed when everybody has heard.
struct DestroyInstanceEvent final : EventBaseOf<DestroyInstanceEvent> {
    std::shared_ptr<ItemInstance> instance;
    Ref<BoardSlot> slot;

    /// A template, so that only the sender has to know the item's class.
    template <class Item>
    static auto Get(const std::shared_ptr<Item>& instance) {
        return GetPooledInternal<&DestroyInstanceEvent::instance, &DestroyInstanceEvent::slot>(instance,
                                                                                               instance->GetSlot());
    }
};

/// An item has gone from one slot to another.
struct ItemSlotChangedEvent final : EventBaseOf<ItemSlotChangedEvent> {
    std::shared_ptr<ItemInstance> itemInstance;
    Ref<BoardSlot> from;
    Ref<BoardSlot> to;

    static auto Get(std::shared_ptr<ItemInstance> itemInstance, Ref<BoardSlot> from, Ref<BoardSlot> to) {
        return GetPooledInternal<&ItemSlotChangedEvent::itemInstance, &ItemSlotChangedEvent::from,
                                 &ItemSlotChangedEvent::to>(std::move(itemInstance), from, to);
    }
};

/// An item has left the inbox for the board.
struct RewardClaimedEvent final : EventBaseOf<RewardClaimedEvent> {
    std::shared_ptr<ItemInstance> itemInstance;

    static auto Get(std::shared_ptr<ItemInstance> itemInstance) {
        return GetPooledInternal<&RewardClaimedEvent::itemInstance>(std::move(itemInstance));
    }
};

/// May this source drop an item, and where?
struct SourceSpawnPermissionEvent final : EventBaseOf<SourceSpawnPermissionEvent> {
    Ref<BoardSlot> sourceSlot;
    /// Answer: the nearest free slot.
    Ref<BoardSlot> targetSlot;

    static auto Get(Ref<BoardSlot> sourceSlot) {
        return GetPooledInternal<&SourceSpawnPermissionEvent::sourceSlot, &SourceSpawnPermissionEvent::targetSlot>(
            sourceSlot, nullptr);
    }
};

/// A source has dropped an item.
struct SourceSpawnEvent final : EventBaseOf<SourceSpawnEvent> {
    Ref<BoardSlot> sourceSlot;
    Ref<BoardSlot> targetSlot;
    std::shared_ptr<ItemInstance> spawnedInstance;

    static auto Get(Ref<BoardSlot> sourceSlot, Ref<BoardSlot> targetSlot,
                    std::shared_ptr<ItemInstance> spawnedInstance) {
        return GetPooledInternal<&SourceSpawnEvent::sourceSlot, &SourceSpawnEvent::targetSlot,
                                 &SourceSpawnEvent::spawnedInstance>(sourceSlot, targetSlot,
                                                                     std::move(spawnedInstance));
    }
};

/// The player has skipped a source's wait.
struct SourceRechargedEvent final : EventBaseOf<SourceRechargedEvent> {};

/// May the item on this slot be used up now?
struct CollectablePermissionEvent final : EventBaseOf<CollectablePermissionEvent> {
    Ref<BoardSlot> slot;

    static auto Get(Ref<BoardSlot> slot) { return GetPooledInternal<&CollectablePermissionEvent::slot>(slot); }
};

/// A collectable has paid out.
struct CollectableUsedEvent final : EventBaseOf<CollectableUsedEvent> {
    std::shared_ptr<ICollectable> collectable;

    static auto Get(std::shared_ptr<ICollectable> collectable) {
        return GetPooledInternal<&CollectableUsedEvent::collectable>(std::move(collectable));
    }
};

/// The player has got rid of an item.
struct SellItemEvent final : EventBaseOf<SellItemEvent> {
    /// False when it was thrown away.
    bool isSold = false;

    static auto Get(bool isSold) { return GetPooledInternal<&SellItemEvent::isSold>(isSold); }
};

}  // namespace BoardManagement::inline EventImplementations

namespace BoardManagement {

/// A new item, which has no slot, goes to the inbox.
struct EarnItemRewardEvent final : EventBaseOf<EarnItemRewardEvent> {
    std::shared_ptr<ItemInstance> itemInstance;

    static auto Get(std::shared_ptr<ItemInstance> itemInstance) {
        return GetPooledInternal<&EarnItemRewardEvent::itemInstance>(std::move(itemInstance));
    }
};

}  // namespace BoardManagement
