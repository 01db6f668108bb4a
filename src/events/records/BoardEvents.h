#pragma once

#include <vector>

#include "events/bus/EventBaseOf.h"
#include "events/records/Payloads.h"

namespace BoardManagement {

/// `Locked` is a full board on which no two items merge.
enum class BoardStatus { Free, Full, Locked };

/// Which free slot is nearest?
struct RequestEmptySlotEvent final : EventBaseOf<RequestEmptySlotEvent> {
    /// None when any free slot will do.
    Ref<BoardSlot> origin;
    /// Answer.
    Ref<BoardSlot> emptySlot;

    static auto Get(Ref<BoardSlot> origin) { return GetPooledInternal<&RequestEmptySlotEvent::origin>(origin); }
};

/// Asks a board for its slots.
struct RequestSlotsEvent final : EventBaseOf<RequestSlotsEvent> {
    /// Answer, on `Success`: the grid's own list, which lives as long as the grid.
    const std::vector<Ref<BoardSlot>>* slots = nullptr;

    static auto Get() { return GetPooledInternal<&RequestSlotsEvent::slots>(nullptr); }
};

}  // namespace BoardManagement

namespace BoardManagement::inline EventImplementations {

/// A board has loaded all its slots.
struct BoardInitializedEvent final : EventBaseOf<BoardInitializedEvent> {
    std::vector<Ref<BoardSlot>> slots;

    static auto Get(const std::vector<Ref<BoardSlot>>& slots) {
        return GetPooledInternal<&BoardInitializedEvent::slots>(slots);
    }
};

/// What stands on the board has changed.
struct BoardModifiedEvent final : EventBaseOf<BoardModifiedEvent> {};

/// The main board has been checked for room and for moves.
struct BoardStatusChangeEvent final : EventBaseOf<BoardStatusChangeEvent> {
    BoardStatus boardStatus = BoardStatus::Free;

    static auto Get(BoardStatus boardStatus) {
        return GetPooledInternal<&BoardStatusChangeEvent::boardStatus>(boardStatus);
    }
};

/// Has a slot saved, since its item's state has changed.
struct ForceSerializeBoardSlotEvent final : EventBaseOf<ForceSerializeBoardSlotEvent> {
    Ref<BoardSlot> slot;
    /// Whether a `BoardModifiedEvent` is to follow.
    bool Notify = false;

    static auto Get(Ref<BoardSlot> slot, bool notify) {
        return GetPooledInternal<&ForceSerializeBoardSlotEvent::slot, &ForceSerializeBoardSlotEvent::Notify>(slot,
                                                                                                             notify);
    }
};

/// Gathers the info panel's buttons for a slot. Handlers append theirs.
struct GetSlotActionsEvent final : EventBaseOf<GetSlotActionsEvent> {
    Ref<BoardSlot> Slot;
    std::vector<SlotAction>* SlotActions = nullptr;

    static auto Get(Ref<BoardSlot> slot, std::vector<SlotAction>& slotActions) {
        return GetPooledInternal<&GetSlotActionsEvent::Slot, &GetSlotActionsEvent::SlotActions>(slot, &slotActions);
    }
};

}  // namespace BoardManagement::inline EventImplementations
