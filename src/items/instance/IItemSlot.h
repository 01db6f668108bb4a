#pragma once

#include <memory>

#include "events/records/Payloads.h"

namespace BoardManagement::inline Core {

/// What the layers below the board need of a slot. They reach it with `slot.As<IItemSlot>()`.
class IItemSlot {
public:
    virtual ~IItemSlot() = default;

    /// The channel of its board.
    virtual int EventChannel() const = 0;
    /// Null when it is empty.
    virtual std::shared_ptr<ItemInstance> GetItem() const = 0;
};

}  // namespace BoardManagement::inline Core
