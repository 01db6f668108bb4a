#pragma once

#include <any>
#include <memory>
#include <string_view>
#include <vector>

#include "board/core/BoardSlot.h"
#include "board/helpers/IOrderQueue.h"
#include "economy/orders/IOrderCards.h"
#include "economy/orders/Order.h"
#include "events/records/BoardEvents.h"
#include "events/records/DragEvents.h"
#include "events/records/EconomyEvents.h"
#include "events/records/ItemEvents.h"
#include "framework/events/GameEvent.h"
#include "framework/singletons/SingletonBehaviour.h"

namespace Orders {

using BoardManagement::BoardInitializedEvent;
using BoardManagement::BoardSlot;
using BoardManagement::CreateInstanceEvent;
using BoardManagement::DestroyInstanceEvent;
using BoardManagement::MergeEvent;
using BoardManagement::SourceSpawnEvent;
using LevelProgression::LevelUpEvent;

/// The queue of the customers' orders on the main board. Orders come from the designed list, then from its repeating
/// stretch or from the generator, wait in a cache and enter the queue as it has room, unless a checkpoint order stands
/// in it or the player's level is too low. After every change of the board it marks the items that orders can take and
/// finds the ready orders; delivering one flies its items into its card and pays for it. Every change of its lists is
/// stored at once, so queue and cache survive any restart.
class OrderManager final : public SingletonBehaviourOf<OrderManager>, public BoardManagement::Helpers::IOrderQueue {
public:
    static constexpr std::string_view kAllOrdersKey = "all_orders";
    static constexpr std::string_view kCurrentOrdersKey = "current_orders";
    static constexpr std::string_view kCachedOrdersKey = "cached_orders";
    static constexpr std::string_view kOrderIndexKey = "order_index";

    /// The most designed or repeated orders that one caching takes, whatever the generator's batch.
    static constexpr int kDesignedBatch = 5;
    /// The invalid designed orders after which one caching gives up on a phase.
    static constexpr int kMostSkips = 30;
    /// How long the items of a delivery fly to their card. The payment comes as they arrive.
    static constexpr float kDeliverySeconds = 0.55F;

    static void Describe(TypeInfo<OrderManager>& type);

    /// The first order of the queue that is a checkpoint, or none.
    std::shared_ptr<Order> GetCheckPointOrder() const;
    /// Up to `amount` designed orders that are still to enter the queue, the next first; fewer, or none, near and
    /// after the end of the designed list.
    std::vector<std::shared_ptr<Order>> GetNextOrders(int amount) const;

    std::vector<Ref<ItemTemplate>> CheckPointOrderItems() const override;
    std::vector<std::vector<Ref<ItemTemplate>>> NextOrdersItems(int amount) const override;

    /// Delivers a ready order: its items fly to its card, and it is paid as they arrive. Throws `std::logic_error` for
    /// one that is not ready, and changes nothing then.
    void TryFinishOrder(const std::shared_ptr<Order>& order);

    /// Marks the board items that the orders can take, and finds the ready orders.
    void CheckOrdersForCompletion();
    /// Adds the bonus order after a delivered checkpoint order, then lets cached orders into the queue while it has
    /// room, and stores the lists.
    void TryCreateNewOrders(const std::shared_ptr<Order>& lastOrder);
    /// Fills the cache until it holds `numNewOrders` orders that the player's level allows, if it can.
    void CacheOrdersIfRequired(int numNewOrders);
    /// Writes the queue, the cache and the position in the designed list, and commits once.
    void SerializeAll() const;
    /// Developers' shortcut: the first line of the checkpoint order in the queue asks for this item from now on.
    /// Without a checkpoint order it does nothing.
    void DebugChangeCheckpointOrder(Ref<ItemTemplate> itemTemplate);
    /// Of its kind, and free to go: not hidden, locked or already on its way to a card.
    static bool IsItemSuitableForOrderItem(const ItemInstance& item, const OrderItem& orderItem);

    const std::vector<std::shared_ptr<Order>>& CurrentOrders() const { return m_CurrentOrders; }
    const std::vector<std::shared_ptr<Order>>& CachedOrders() const { return m_CachedOrders; }
    const std::vector<std::shared_ptr<Order>>& CompletedOrders() const { return m_CompletedOrders; }
    int OrderIndex() const { return m_OrderIndex; }
    Ref<OrderContainer> UsedOrderContainer() const { return m_OrderContainer; }
    /// The designed orders of a player's very first launch, and of every later one.
    Ref<OrderContainer> NewOrderContainer() const { return m_NewOrderContainer; }
    Ref<OrderContainer> OldOrderContainer() const { return m_OldOrderContainer; }

    /// The cards, or none as they go. They must outlive their registration.
    void SetCards(IOrderCards* cards) { m_Cards = cards; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void LoadDesignedList();
    void OnBoardInitialized(BoardInitializedEvent& evt);
    void TryDeserializeAll();
    /// The orders that can be read, each record on its own.
    static std::vector<std::shared_ptr<Order>> ReadOrders(std::string_view key);

    void OnMerge(MergeEvent& evt);
    void OnSourceSpawn(SourceSpawnEvent& evt);
    void OnDestroyInstance(DestroyInstanceEvent& evt);
    void OnCreateInstance(CreateInstanceEvent& evt);
    void OnLevelUp(LevelUpEvent& evt);
    void OnDebugOptionsRequested(const std::any& args);
    void CheckAndRefill();

    /// False when the budget of skips is used up.
    bool TakeDesigned(const std::shared_ptr<Order>& order, int& budget, int& skips);
    void AddBonusOrder(const Order& checkpoint);
    void EnterQueue(const std::shared_ptr<Order>& order);
    std::vector<std::shared_ptr<ItemInstance>> BoardItems() const;
    void FlyToCard(const std::shared_ptr<ItemInstance>& item, Ref<Transform> target);
    /// The end of a delivery's flight: the items go and the order is paid.
    void Land(const std::shared_ptr<Order>& order, const std::vector<std::shared_ptr<ItemInstance>>& sent);
    void OnCardRemoved(const std::shared_ptr<Order>& order);

    Ref<OrderContainer> m_NewOrderContainer;
    Ref<OrderContainer> m_OldOrderContainer;
    bool m_UseCachedData = false;
    /// Optional: the debug scene's request for the queue's developer menu.
    Ref<GameEvent> m_DebugOptionsEventOrders;

    Ref<OrderContainer> m_OrderContainer;
    std::vector<std::shared_ptr<Order>> m_CurrentOrders;
    std::vector<std::shared_ptr<Order>> m_CachedOrders;
    std::vector<std::shared_ptr<Order>> m_CompletedOrders;
    /// Out of the queue, with their items still in flight.
    std::vector<std::shared_ptr<Order>> m_DeliveringOrders;
    int m_OrderIndex = -1;
    int m_LoopStart = -1;
    int m_LoopEnd = -1;
    bool m_Looping = false;
    std::vector<Ref<BoardSlot>> m_Slots;
    bool m_Started = false;
    IOrderCards* m_Cards = nullptr;
};

}  // namespace Orders
