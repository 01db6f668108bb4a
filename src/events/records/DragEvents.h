#pragma once

#include "engine/core/Math.h"
#include "engine/ui/PointerEvent.h"
#include "events/bus/EventBaseOf.h"
#include "events/records/Payloads.h"

namespace BoardManagement::inline EventImplementations {

/// A drag is about to start. The item votes first, and only on `Success` does the slot's channel hear of it.
struct BeginDragEvent final : EventBaseOf<BeginDragEvent> {
    Ref<BoardSlot> slot;
    PointerEvent* data = nullptr;

    static auto Get(Ref<BoardSlot> slot, PointerEvent& data) {
        return GetPooledInternal<&BeginDragEvent::slot, &BeginDragEvent::data>(slot, &data);
    }

    void CancelDrag() {
        data->dragTarget = nullptr;
        result = EventResult::Canceled;
    }
};

/// The pointer has moved during a drag.
struct UpdateDragEvent final : EventBaseOf<UpdateDragEvent> {
    Ref<BoardSlot> slot;
    Vec3 screenPosition;

    static auto Get(Ref<BoardSlot> slot, Vec3 screenPosition) {
        return GetPooledInternal<&UpdateDragEvent::slot, &UpdateDragEvent::screenPosition>(slot, screenPosition);
    }
};

/// The item of this slot has been let go.
struct EndDragEvent final : EventBaseOf<EndDragEvent> {
    Ref<BoardSlot> slot;

    static auto Get(Ref<BoardSlot> slot) { return GetPooledInternal<&EndDragEvent::slot>(slot); }
};

/// The drop came to nothing, and the item goes back.
struct DragFailEvent final : EventBaseOf<DragFailEvent> {
    Ref<BoardSlot> slot;

    static auto Get(Ref<BoardSlot> slot) { return GetPooledInternal<&DragFailEvent::slot>(slot); }
};

/// The pointer has entered a slot.
struct BeginHoverEvent final : EventBaseOf<BeginHoverEvent> {
    Ref<BoardSlot> slot;

    static auto Get(Ref<BoardSlot> slot) { return GetPooledInternal<&BeginHoverEvent::slot>(slot); }
};

/// The pointer has left a slot.
struct EndHoverEvent final : EventBaseOf<EndHoverEvent> {
    Ref<BoardSlot> slot;

    static auto Get(Ref<BoardSlot> slot) { return GetPooledInternal<&EndHoverEvent::slot>(slot); }
};

/// A slot has been tapped. Its item hears first, and a covered one answers `Canceled`.
struct ClickEvent final : EventBaseOf<ClickEvent> {
    Ref<BoardSlot> slot;

    static auto Get(Ref<BoardSlot> slot) { return GetPooledInternal<&ClickEvent::slot>(slot); }
};

/// Moves the selection.
struct SelectSlotEvent final : EventBaseOf<SelectSlotEvent> {
    /// None clears the selection.
    Ref<BoardSlot> slot;
    /// Whether it follows a tap.
    bool isExplicit = false;

    static auto Get(Ref<BoardSlot> slot, bool isExplicit) {
        return GetPooledInternal<&SelectSlotEvent::slot, &SelectSlotEvent::isExplicit>(slot, isExplicit);
    }
};

/// Is this the selected slot?
struct CheckSelectedEvent final : EventBaseOf<CheckSelectedEvent> {
    Ref<BoardSlot> slot;
    /// Answer.
    bool isSelected = false;

    static auto Get(Ref<BoardSlot> slot) { return GetPooledInternal<&CheckSelectedEvent::slot>(slot); }
};

/// May the item on the drop target be moved out of the way?
struct MoveValidateEvent final : EventBaseOf<MoveValidateEvent> {};

/// An item has been dropped on a free slot.
struct MoveEvent final : EventBaseOf<MoveEvent> {
    Ref<BoardSlot> sourceSlot;
    Ref<BoardSlot> targetSlot;

    static auto Get(Ref<BoardSlot> sourceSlot, Ref<BoardSlot> targetSlot) {
        return GetPooledInternal<&MoveEvent::sourceSlot, &MoveEvent::targetSlot>(sourceSlot, targetSlot);
    }
};

/// Two items change places.
struct SwapEvent final : EventBaseOf<SwapEvent> {
    Ref<BoardSlot> sourceSlot;
    Ref<BoardSlot> targetSlot;

    static auto Get(Ref<BoardSlot> sourceSlot, Ref<BoardSlot> targetSlot) {
        return GetPooledInternal<&SwapEvent::sourceSlot, &SwapEvent::targetSlot>(sourceSlot, targetSlot);
    }
};

/// The target's item and then the dragged one vote on a merge. On `Success` the same record goes to the board's
/// channel, where the merge is made, and from there to the game-wide one.
struct MergeEvent final : EventBaseOf<MergeEvent> {
    Ref<BoardSlot> sourceSlot;
    Ref<BoardSlot> targetSlot;
    /// Answer: the level of the two merged items.
    int level = 0;
    /// Answer: whether the target's item was locked.
    bool wasLocked = false;

    static auto Get(Ref<BoardSlot> sourceSlot, Ref<BoardSlot> targetSlot) {
        return GetPooledInternal<&MergeEvent::sourceSlot, &MergeEvent::targetSlot, &MergeEvent::wasLocked>(
            sourceSlot, targetSlot, false);
    }
};

/// Offers a drop to the dragged item and then to the target. A booster that acts on it consumes it.
struct SpecialDropEvent final : EventBaseOf<SpecialDropEvent> {
    Ref<BoardSlot> FromSlot;
    Ref<BoardSlot> ToSlot;

    static auto Get(Ref<BoardSlot> fromSlot, Ref<BoardSlot> toSlot) {
        return GetPooledInternal<&SpecialDropEvent::FromSlot, &SpecialDropEvent::ToSlot>(fromSlot, toSlot);
    }
};

}  // namespace BoardManagement::inline EventImplementations
