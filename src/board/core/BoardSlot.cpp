/*
 * Passes pointer gestures on as board events and as records for the item's components, and keeps
 * the held item, its background and the drag in step. Hover reaches the board's listeners before
 * the item, while a tap or a drag start is put to the item first. A drag remembers its item by a
 * weak reference, and its end is announced only if that same item still stands here. The two sizes
 * are held not per slot but in one record for the run.
 */
#include "board/core/BoardSlot.h"

#include <utility>

#include "board/developer/ContextMenuActionPopulator.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Log.h"
#include "events/records/BoardEvents.h"
#include "events/records/DragEvents.h"
#include "events/settings/GlobalSettings.h"
#include "shell/developer/ContextMenuManager.h"
#include "shell/developer/SandboxMode.h"

namespace BoardManagement::inline Core {
namespace {

constexpr float kContextMenuPressSeconds = 0.75F;

/// What every slot of the run shares.
struct SlotMetrics {
    float worldSize = 0;
    Vec2 size{0};
};

}  // namespace

void BoardSlot::Describe(TypeInfo<BoardSlot>& type) {
    type.Field("m_Background", &BoardSlot::m_Background);
    type.Field("m_Raycaster", &BoardSlot::m_Raycaster);
}

float BoardSlot::WorldSize() {
    return Runtime::Get<SlotMetrics>().worldSize;
}

void BoardSlot::SetWorldSize(float size) {
    Runtime::Get<SlotMetrics>().worldSize = size;
}

Vec2 BoardSlot::Size() {
    return Runtime::Get<SlotMetrics>().size;
}

void BoardSlot::SetSize(Vec2 size) {
    Runtime::Get<SlotMetrics>().size = size;
}

void BoardSlot::OnCreate() {
    m_ItemInstance = nullptr;
}

void BoardSlot::OnDestroy() {
    // The timer's callback is bound to this slot, so it is cancelled before the slot goes. The
    // member is emptied before Dispose, so that whatever that call reaches finds the slot already
    // without an item.
    CancelContextMenuTimer();
    if (const auto item = std::exchange(m_ItemInstance, nullptr)) item->Dispose();
}

void BoardSlot::SetItem(std::shared_ptr<ItemInstance> item) {
    // Hidden up front because SetSpecialItemProperties leaves the background as it is for an item
    // that is hidden or is no source; without this the last item's colour would stay.
    if (m_Background) m_Background->SetEnabled(false);
    m_ItemInstance = std::move(item);
    if (m_ItemInstance) m_ItemInstance->SetSlot(this);
    SetSpecialItemProperties();
}

void BoardSlot::SetSpecialItemProperties() {
    if (!m_Background) return;
    if (!m_ItemInstance) {
        m_Background->SetEnabled(false);
        return;
    }
    const auto source = m_ItemInstance->GetComponent<IItemSource>();
    if (!source || m_ItemInstance->IsHidden()) return;
    m_Background->SetEnabled(source->IsActive());
    if (source->IsActive()) m_Background->SetColor(GlobalSettings::Get().EnergySlotBackgroundColor);
}

bool BoardSlot::GetDescriptionText(std::string& text) const {
    return m_ItemInstance && m_ItemInstance->GetDescriptionText(text);
}

Ref<Sprite> BoardSlot::GetDescriptionIcon() const {
    return m_ItemInstance ? m_ItemInstance->GetDescriptionIcon() : nullptr;
}

bool BoardSlot::NeedsContinuousDescriptionUpdate() const {
    return m_ItemInstance && m_ItemInstance->NeedsContinuousDescriptionUpdate();
}

void BoardSlot::GetSlotActions(std::vector<SlotAction>& actions) {
    GetSlotActionsEvent::Get(this, actions).SendGlobal();
    // The board's answer may have taken the item away.
    if (const auto item = m_ItemInstance) item->GetItemActions(actions);
}

void BoardSlot::ForceSerialize(bool notify) {
    ForceSerializeBoardSlotEvent::Get(this, notify).SendGlobal(m_EventChannel);
}

void BoardSlot::ShowSlotContextMenu() {
    ContextMenu::ContextMenuManager::Instance()->Show(ContextMenuActionPopulator::GenerateForSlot(this));
}

void BoardSlot::CancelContextMenuTimer() {
    m_ContextMenuTimer.Cancel();
    m_ContextMenuTimer = {};
}

void BoardSlot::OnPointerEnter(PointerEvent& /*event*/) {
    if (m_Locked) return;
    {
        const auto hover = BeginHoverEvent::Get(this).SendGlobal(m_EventChannel);
        SendToComponents(*hover);
    }
    CancelContextMenuTimer();
}

void BoardSlot::OnPointerExit(PointerEvent& /*event*/) {
    CancelContextMenuTimer();
    // The lock is not asked here, so a slot that is locked while the pointer is on it still ends
    // the hover that it began.
    const auto hover = EndHoverEvent::Get(this).SendGlobal(m_EventChannel);
    SendToComponents(*hover);
}

void BoardSlot::OnPointerDown(PointerEvent& /*event*/) {
    CancelContextMenuTimer();
    if (!Sandbox::SandboxMode::Enabled()) return;
    m_ContextMenuTimer = Conditional::Wait(kContextMenuPressSeconds).Do(Bind<&BoardSlot::ShowSlotContextMenu>(this));
}

void BoardSlot::OnPointerUp(PointerEvent& /*event*/) {
    CancelContextMenuTimer();
}

void BoardSlot::OnPointerClick(PointerEvent& event) {
    if (event.button != PointerButton::Primary || m_Locked) return;
    const auto click = ClickEvent::Get(this);
    // The components answer before the board's listeners get the same record. The selection
    // follows whatever the result is, so a tap on an empty slot selects it too.
    SendToComponents(*click);
    click.SendGlobal(m_EventChannel);
    SelectSlotEvent::Get(this, true).SendGlobal(m_EventChannel);
}

void BoardSlot::OnPotentialDrag(PointerEvent& event) {
    event.useDragThreshold = true;
}

void BoardSlot::OnBeginDrag(PointerEvent& event) {
    if (m_Locked || !m_ItemInstance) {
        event.dragTarget = nullptr;
        return;
    }
    const auto drag = BeginDragEvent::Get(this, event);
    SendToComponents(*drag);
    // Only Success lets the drag go on. With any other result the target is cleared, no board
    // event is sent and m_DraggedItem stays as it was.
    if (drag->result != EventResult::Success) {
        event.dragTarget = nullptr;
        return;
    }
    // Otherwise letting go could also count as a tap and select the slot.
    event.eligibleForClick = false;
    m_DraggedItem = m_ItemInstance;
    drag.SendGlobal(m_EventChannel);
}

void BoardSlot::OnDrag(PointerEvent& event) {
    UpdateDragEvent::Get(this, Vec3(event.position, 0)).SendGlobal(m_EventChannel);
}

void BoardSlot::OnEndDrag(PointerEvent& /*event*/) {
    // Taken and cleared at once, so that nothing is left over for the next drag. If the dragged
    // item is gone the lock gives null, and an empty slot holds null as well: the two would
    // compare equal, which is why the empty slot is tested for by itself.
    const std::shared_ptr<ItemInstance> dragged = std::exchange(m_DraggedItem, {}).lock();
    // The dragged item can go while it is held, as when an order takes it; whatever stands here now was not dragged.
    if (!m_ItemInstance || m_ItemInstance != dragged) {
        Log::Warning("Slot {} no longer holds the item that was dragged from it", m_Index);
        return;
    }
    EndDragEvent::Get(this).SendGlobal(m_EventChannel);
}

}  // namespace BoardManagement::inline Core
