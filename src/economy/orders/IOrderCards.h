#pragma once

#include <memory>
#include <vector>

#include "economy/orders/Order.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"

namespace Orders {

/// What the order queue tells the cards that show its orders above the board, and the one thing that it asks them.
/// The cards give themselves with `OrderManager::SetCards` as they start and take themselves away as they go; without
/// them the queue works all the same, and deliveries fly to the queue's own node.
class IOrderCards {
public:
    virtual ~IOrderCards() = default;

    /// An order has joined the end of the queue, or stood in it when the game started.
    virtual void CreateCard(const std::shared_ptr<Order>& order) = 0;
    /// An order of the queue asks for other items than its card shows.
    virtual void UpdateCard(const std::shared_ptr<Order>& order) = 0;
    /// A delivered order, just out of the queue, whose items are about to fly to its card. The card keeps its place in
    /// the strip from now until it has gone, and answers no more presses.
    virtual void FreezeCard(const std::shared_ptr<Order>& order) = 0;
    /// A delivered order, already out of the queue, whose items are on their way to its card. `onRemoved` must run
    /// once the card has gone: the queue takes new orders only then.
    virtual void RemoveCard(const std::shared_ptr<Order>& order, Action onRemoved) = 0;
    /// After every completion check, every order of the queue: the ready ones first, then the others, each in queue
    /// order. A line's `candidateInstances` says whether the board has enough for it. `readyCountChanged` is when the
    /// strip should scroll back to its start.
    virtual void ArrangeCards(const std::vector<std::shared_ptr<Order>>& ready,
                              const std::vector<std::shared_ptr<Order>>& waiting, bool readyCountChanged) = 0;
    /// Where the items of line `line` of a delivered order fly to; none for the queue's own node.
    virtual Ref<Transform> DeliveryTarget(const std::shared_ptr<Order>& order, int line) const = 0;
};

}  // namespace Orders
