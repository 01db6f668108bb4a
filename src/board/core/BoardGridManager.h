#pragma once

#include <memory>
#include <vector>

#include "board/core/BoardSlot.h"
#include "events/records/BoardEvents.h"
#include "events/records/DragEvents.h"
#include "events/records/ItemEvents.h"

namespace BoardManagement {

/// Keeps one board's slots and items in step with the board's events: it puts every new item on its slot, clears the
/// slot of every destroyed one, carries out moves and swaps, finds free slots, and uncovers the hidden items around a
/// merge onto a locked one. Each board has its own, listening only on its own channel.
class BoardGridManager final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<BoardGridManager>& type);

    /// The side of a slot in interface units, which every grid gives `BoardSlot::Size`.
    static constexpr float kSlotSize = 136;

    int Width() const { return m_Width; }
    void SetWidth(int width) { m_Width = width; }
    int Height() const { return m_Height; }
    void SetHeight(int height) { m_Height = height; }
    int EventChannel() const { return m_EventChannel; }

    /// In rows: the slot of column x and row y is at x + y * width.
    const std::vector<Ref<BoardSlot>>& GetSlots() const { return m_Slots; }
    /// Stamps every slot with its new place and the grid's channel.
    void SetSlots(std::vector<Ref<BoardSlot>> slots);

    /// The free slot nearest to `origin`, which may be the origin itself; null on a full board.
    Ref<BoardSlot> GetEmptySlotAround(Ref<BoardSlot> origin) const;
    /// The free slot with the lowest index.
    Ref<BoardSlot> GetEmptySlot() const;
    Ref<BoardSlot> GetSlot(const std::shared_ptr<ItemInstance>& item) const;
    /// Throws `std::out_of_range` outside the grid.
    Ref<BoardSlot> GetSlot(int x, int y) const;
    int GetIndex(int x, int y) const { return x + y * m_Width; }
    /// -1 when the slot is not this grid's.
    int GetSlotIndex(Ref<BoardSlot> slot) const;

protected:
    void OnCreate() override;

private:
    void StampSlots();
    void MeasureWorldSize() const;

    void OnCreateInstance(CreateInstanceEvent& evt) const;
    void OnDestroyInstance(DestroyInstanceEvent& evt) const;
    void OnSourceSpawnPermission(SourceSpawnPermissionEvent& evt) const;
    void OnMerge(MergeEvent& evt) const;
    void OnMove(MoveEvent& evt) const;
    void OnSwap(SwapEvent& evt) const;
    void OnRequestEmptySlot(RequestEmptySlotEvent& evt) const;
    void OnRequestSlots(RequestSlotsEvent& evt) const;

    int m_Width = 0;
    int m_Height = 0;
    std::vector<Ref<BoardSlot>> m_Slots;
    int m_EventChannel = Channel::kBoard;
};

}  // namespace BoardManagement
