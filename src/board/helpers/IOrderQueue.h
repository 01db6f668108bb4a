#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "events/records/Payloads.h"

namespace BoardManagement::Helpers {

/// What the board asks of the order queue, which stands above it and registers itself here.
class IOrderQueue {
public:
    virtual ~IOrderQueue() = default;

    /// The kinds that the checkpoint order of the queue asks for, line by line; empty without one.
    virtual std::vector<Ref<ItemTemplate>> CheckPointOrderItems() const = 0;
    /// The kinds of the lines of each of the next `amount` designed orders, in order: fewer near the list's end.
    virtual std::vector<std::vector<Ref<ItemTemplate>>> NextOrdersItems(int amount) const = 0;

    /// None while there is no queue.
    static IOrderQueue* Current();
    /// The queue gives itself when it is made, and none as it goes.
    static void SetCurrent(IOrderQueue* queue);
};

}  // namespace BoardManagement::Helpers
