#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "economy/orders/IOrderCards.h"
#include "economy/orders/ui/OrderUIElement.h"
#include "engine/ui/ScrollView.h"
#include "events/records/EconomyEvents.h"
#include "framework/collections/RandomCollectionItemProvider.h"
#include "shell/layout/AnimatedHorizontalLayoutGroup.h"

namespace Orders {

/// The strip of order cards above the board: a card grows in for each order that joins the queue and fades away once
/// its order is delivered, the ready ones stand first, and a sign says so while there is no order at all.
///
/// Idle cards wait in a pool for each length of order, so that a card never has to change its frames.
///
/// The first times an order is ready the hand points at its deliver button, until an order is delivered or no order is
/// ready any more.
class OrderCards final : public SceneBehaviour, public IOrderCards {
public:
    static constexpr std::string_view kTutorialCountKey = "order_tutorial_count";
    static constexpr std::string_view kTutorialShownKey = "order_tutorial_shown";
    /// After this many showings the hint never comes back.
    static constexpr int kMostTutorials = 3;

    static void Describe(TypeInfo<OrderCards>& type);

    void CreateCard(const std::shared_ptr<Order>& order) override;
    void UpdateCard(const std::shared_ptr<Order>& order) override;
    void FreezeCard(const std::shared_ptr<Order>& order) override;
    void RemoveCard(const std::shared_ptr<Order>& order, Action onRemoved) override;
    void ArrangeCards(const std::vector<std::shared_ptr<Order>>& ready,
                      const std::vector<std::shared_ptr<Order>>& waiting, bool readyCountChanged) override;
    Ref<Transform> DeliveryTarget(const std::shared_ptr<Order>& order, int line) const override;

    /// Logs when the order has a card already, and replaces it.
    void SetOrderUIElement(const std::shared_ptr<Order>& order, Ref<OrderUIElement> card);
    /// None, logged, without one.
    Ref<OrderUIElement> UnsetOrderUIElement(const std::shared_ptr<Order>& order);
    /// Throws `std::out_of_range` without one.
    Ref<OrderUIElement> GetOrderUIElement(const std::shared_ptr<Order>& order) const;
    void RebuildOrderLayout() const { m_OrdersLayout->Dirty(); }
    void CheckNoOrderText() const;
    /// Points at the first ready card a moment later, unless the hint is up or has been shown enough.
    void ShowTutorialIfRequired();
    bool IsTutorialVisible() const { return m_TutorialVisible; }

    void OnValidate() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    std::deque<Ref<OrderUIElement>>& PoolFor(const Order& order);
    void Freeze(const Ref<OrderUIElement>& card);
    void ScrollToStart() const;
    /// The strip's cards from the left, idle ones too.
    std::vector<Ref<SceneNode>> StripCards() const;
    void OnTutorialDue();
    /// Whether the player is looking at the board, where the cards are.
    static bool IsBoardShown();
    void OnOrderFinished(OrderFinishedEvent& evt);
    void HideTutorial();

    Ref<Transform> m_OrderUIContainer;
    Ref<ScrollView> m_OrderScrollRect;
    Ref<UI::AnimatedHorizontalLayoutGroup> m_OrdersLayout;
    Ref<Transform> m_NoOrderElement;
    /// Deals the customers' pictures.
    Ref<RandomCollectionItemProvider> m_CharSpriteProvider;
    /// A node with an `OrderUIElement`.
    Ref<SceneNode> m_UIElementBlueprint;

    std::unordered_map<std::shared_ptr<Order>, Ref<OrderUIElement>> m_OrderUIElements;
    /// The cards of delivered orders, from the press until they have faded away: they keep their places while the
    /// others are arranged. Several when orders are served in quick succession.
    std::vector<Ref<OrderUIElement>> m_FrozenOrderElements;
    /// Idle cards for orders of one, two and three lines.
    std::array<std::deque<Ref<OrderUIElement>>, Order::kMaxItems> m_OrderUIElementPools;
    /// Those of the last arrangement, first in the strip first.
    std::vector<std::shared_ptr<Order>> m_ReadyOrders;
    /// Set from the moment a showing is due until the next delivery.
    bool m_TutorialVisible = false;
    /// A showing waits for its frames: a delivery and a new ready order meanwhile take the same one.
    bool m_TutorialPending = false;
};

}  // namespace Orders
