#pragma once

#include <memory>

#include "board/core/BoardSlot.h"
#include "events/records/DragEvents.h"

namespace BoardManagement::inline Core {

/// Turns the end of a drag into exactly one outcome: a failed drop, a move, a special drop, a merge or a swap. The
/// items' components vote on the last three; the outcome is announced on the board's channel, where the grid carries
/// it out.
///
/// A drop is resolved only for the item that the drag began with, while it still stands on its slot and no flight
/// holds either slot, so that no gesture can lose an item or deliver it twice.
class BoardDragManager final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<BoardDragManager>& type);

protected:
    void OnCreate() override;

private:
    void OnBeginHover(BeginHoverEvent& evt) { m_HoverSlot = evt.slot; }
    void OnEndHover(EndHoverEvent& evt);
    void OnBeginDrag(BeginDragEvent& evt);
    void OnEndDrag(EndDragEvent& evt);

    /// Whether the slot holds the item that was dragged from it, and that item is still on the board.
    bool HoldsDraggedItem(Ref<BoardSlot> slot) const;

    void Fail(Ref<BoardSlot> from) const;
    void Move(Ref<BoardSlot> from, Ref<BoardSlot> to) const;
    bool TrySpecialDrop(Ref<BoardSlot> from, Ref<BoardSlot> to) const;
    bool TryMerge(Ref<BoardSlot> from, Ref<BoardSlot> to) const;
    void SwapOrFail(Ref<BoardSlot> from, Ref<BoardSlot> to) const;

    Ref<BoardSlot> m_HoverSlot;
    int m_EventChannel = Channel::kBoard;
    /// From the start of a drag to its end.
    Ref<BoardSlot> m_DraggedSlot;
    std::weak_ptr<ItemInstance> m_DraggedItem;
};

}  // namespace BoardManagement::inline Core
