/*
 * Holds the selection of one board and answers permission questions from it. Handlers of board
 * actions do not set the fields themselves: they send a SelectSlotEvent through Reselect, and
 * OnSelectSlot, the only place where the fields change, takes it up before listeners of lower
 * priority.
 */
#include "board/core/BoardSelectionManager.h"

#include "engine/content/TypeInfo.h"

namespace BoardManagement::inline Core {
namespace {

using SceneManagement::SceneChangeRequestEvent;

std::shared_ptr<ItemInstance> ItemOn(Ref<BoardSlot> slot) {
    // No slot gives no item, so clearing the selection also lets go of the stored item.
    return slot ? slot->GetItem() : nullptr;
}

}  // namespace

void BoardSelectionManager::Describe(TypeInfo<BoardSelectionManager>& type) {
    type.Field("m_EventChannel", &BoardSelectionManager::m_EventChannel);
}

void BoardSelectionManager::OnCreate() {
    // Once for the scene's life: a second handler of the selection would take every selection for a repeat.
    GEM::AddListener(Bind<&BoardSelectionManager::OnSelectSlot>(this), Priority::Critical, m_EventChannel);
    GEM::AddListener(Bind<&BoardSelectionManager::OnSourceSpawnPermission>(this), Priority::Critical, m_EventChannel);
    GEM::AddListener(Bind<&BoardSelectionManager::OnCollectablePermission>(this), Priority::Critical, m_EventChannel);
    GEM::AddListener(Bind<&BoardSelectionManager::OnCheckSelected>(this), Priority::Normal, m_EventChannel);
    // From here on the handlers come late, so that OnSelectSlot reads the slot's item after
    // earlier listeners have changed it.
    GEM::AddListener(Bind<&BoardSelectionManager::OnSourceSpawn>(this), Priority::Low, m_EventChannel);
    GEM::AddListener(Bind<&BoardSelectionManager::OnMove>(this), Priority::Low, m_EventChannel);
    GEM::AddListener(Bind<&BoardSelectionManager::OnSwap>(this), Priority::Low, m_EventChannel);
    GEM::AddListener(Bind<&BoardSelectionManager::OnRewardClaimed>(this), Priority::Low, m_EventChannel);
    GEM::AddListener(Bind<&BoardSelectionManager::OnMerge>(this), Priority::VeryLow, m_EventChannel);
    GEM::AddListener(Bind<&BoardSelectionManager::OnBeginDrag>(this), Priority::VeryLow, m_EventChannel);
    GEM::AddListener(Bind<&BoardSelectionManager::OnDestroyInstance>(this), Priority::VeryLow, m_EventChannel);
    // Requests to change scene are heard without a channel, unlike the board's own events.
    GEM::AddListener(Bind<&BoardSelectionManager::OnSceneChangeRequest>(this), Priority::VeryLow);
}

void BoardSelectionManager::Reselect(Ref<BoardSlot> slot) const {
    SelectSlotEvent::Get(slot, false).SendGlobal(m_EventChannel);
}

void BoardSelectionManager::OnSelectSlot(SelectSlotEvent& evt) {
    const auto item = ItemOn(evt.slot);
    // The later listeners hear a slot again only when its item has changed, which is how the info panel refreshes.
    if (evt.slot == m_SelectedSlot && item == m_ItemInstance) return evt.Consume();
    // A merge onto the selected slot gets here: the slot is the same, but its item is new.
    m_SelectedSlot = evt.slot;
    m_ItemInstance = item;
}

void BoardSelectionManager::OnSourceSpawnPermission(SourceSpawnPermissionEvent& evt) const {
    // A selected source passes untouched, leaving later listeners their say.
    if (evt.sourceSlot != m_SelectedSlot) evt.Consume();
}

void BoardSelectionManager::OnCollectablePermission(CollectablePermissionEvent& evt) const {
    // Answered either way and not consumed, unlike the source's permission.
    evt.result = evt.slot == m_SelectedSlot ? EventResult::Success : EventResult::Canceled;
}

void BoardSelectionManager::OnRewardClaimed(RewardClaimedEvent& evt) const {
    if (evt.itemInstance) Reselect(evt.itemInstance->GetSlot());
}

void BoardSelectionManager::OnSceneChangeRequest(SceneChangeRequestEvent& evt) const {
    // A request that did not succeed leaves the selection as it is.
    if (evt.result == EventResult::Success) Reselect(nullptr);
}

}  // namespace BoardManagement::inline Core
