#include "board/core/BoardDragManager.h"

#include <stdexcept>

#include "engine/content/TypeInfo.h"
#include "engine/core/Log.h"

namespace BoardManagement::inline Core {

void BoardDragManager::Describe(TypeInfo<BoardDragManager>& type) {
    type.Field("m_EventChannel", &BoardDragManager::m_EventChannel);
}

void BoardDragManager::OnCreate() {
    GEM::AddListener(Bind<&BoardDragManager::OnBeginHover>(this), Priority::Normal, m_EventChannel);
    GEM::AddListener(Bind<&BoardDragManager::OnEndHover>(this), Priority::Normal, m_EventChannel);
    // Ahead of everyone, so that the drag is known to have begun whatever its other listeners do.
    GEM::AddListener(Bind<&BoardDragManager::OnBeginDrag>(this), Priority::Critical, m_EventChannel);
    GEM::AddListener(Bind<&BoardDragManager::OnEndDrag>(this), Priority::Normal, m_EventChannel);
}

void BoardDragManager::OnEndHover(EndHoverEvent& evt) {
    if (evt.slot == m_HoverSlot) m_HoverSlot = nullptr;
}

void BoardDragManager::OnBeginDrag(BeginDragEvent& evt) {
    m_DraggedSlot = evt.slot;
    m_DraggedItem = evt.slot ? evt.slot->GetItem() : nullptr;
}

bool BoardDragManager::HoldsDraggedItem(Ref<BoardSlot> slot) const {
    const auto dragged = m_DraggedItem.lock();
    return slot == m_DraggedSlot && dragged && !dragged->IsDestroyed() && slot->GetItem() == dragged;
}

void BoardDragManager::OnEndDrag(EndDragEvent& evt) {
    const Ref<BoardSlot> from = evt.slot;
    if (!from) throw std::invalid_argument("Event slot is null.");
    const bool isDragged = HoldsDraggedItem(from);
    m_DraggedSlot = nullptr;
    m_DraggedItem.reset();
    // Whatever stands there now was not dragged, and the one that was has gone its own way.
    if (!isDragged) {
        Log::Warning("The drop from slot {} is not resolved: its item is not the one that was dragged",
                     from->GetIndex());
        return;
    }

    const Ref<BoardSlot> to = m_HoverSlot;
    // A locked slot has an item flying in or out, which would be delivered twice if it were also dropped.
    if (!to || to == from || from->IsLocked() || to->IsLocked()) return Fail(from);
    if (!to->HasItem()) return Move(from, to);
    if (TrySpecialDrop(from, to) || TryMerge(from, to)) return;
    SwapOrFail(from, to);
}

void BoardDragManager::Fail(Ref<BoardSlot> from) const {
    DragFailEvent::Get(from).SendGlobal(m_EventChannel);
}

void BoardDragManager::Move(Ref<BoardSlot> from, Ref<BoardSlot> to) const {
    MoveEvent::Get(from, to).SendGlobal(m_EventChannel);
}

bool BoardDragManager::TrySpecialDrop(Ref<BoardSlot> from, Ref<BoardSlot> to) const {
    const auto drop = SpecialDropEvent::Get(from, to);
    from->SendToComponents(*drop);
    if (!drop->IsConsumed()) to->SendToComponents(*drop);
    return drop->IsConsumed();
}

bool BoardDragManager::TryMerge(Ref<BoardSlot> from, Ref<BoardSlot> to) const {
    const auto dragged = from->GetItem();
    const auto merge = MergeEvent::Get(from, to);
    to->SendToComponents(*merge);
    from->SendToComponents(*merge);
    if (merge->result != EventResult::Success) return false;

    merge.SendGlobal(m_EventChannel);
    // The dragged item is still there when the merge was called off, or when nobody made it.
    if (from->GetItem() == dragged) Fail(from);
    return true;
}

void BoardDragManager::SwapOrFail(Ref<BoardSlot> from, Ref<BoardSlot> to) const {
    const auto validate = MoveValidateEvent::Get();
    to->SendToComponents(*validate);
    if (validate->result != EventResult::Success) return Fail(from);
    SwapEvent::Get(from, to).SendGlobal(m_EventChannel);
}

}  // namespace BoardManagement::inline Core
