/*
 * Restores the number of open cells from the store, sells further cells, and answers the events of
 * the storeroom's own channel. OnCreate reads the count before it draws the cells, and the grid,
 * the locks, the price and the test for a locked cell all follow from that one count. While the
 * object is enabled it cancels spawns, collecting, merges and drags on its channel, which leaves
 * the click as the one gesture with an effect. A click on an item that was already selected copies
 * it to the main board and then destroys the original.
 */
#include "economy/inventory/InventoryManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/content/TypeInfo.h"
#include "engine/core/Log.h"
#include "events/accessors/Resource.h"
#include "events/accessors/ResourceType.h"
#include "events/records/BoardEvents.h"
#include "events/records/EconomyEvents.h"
#include "framework/helpers/RequireFields.h"
#include "items/instance/ItemManager.h"

namespace OrrinTemplateProjects::Inventory {
namespace {

using BoardManagement::BeginDragEvent;
using BoardManagement::CheckSelectedEvent;
using BoardManagement::ClickEvent;
using BoardManagement::CollectablePermissionEvent;
using BoardManagement::EndDragEvent;
using BoardManagement::ItemManager;
using BoardManagement::MergeEvent;
using BoardManagement::RequestEmptySlotEvent;
using BoardManagement::SourceSpawnPermissionEvent;

constexpr const char* kSpendContext = "inventory";

}  // namespace

void InventoryManager::Describe(TypeInfo<InventoryManager>& type) {
    type.Field("m_InvChannel", &InventoryManager::m_InvChannel);
    type.Field("m_DefaultUnlockedSlotCount", &InventoryManager::m_DefaultUnlockedSlotCount);
    type.Field("m_InitialCost", &InventoryManager::m_InitialCost);
    type.Field("m_CostIncrement", &InventoryManager::m_CostIncrement);
    type.Field("m_GridManager", &InventoryManager::m_GridManager);
    type.Field("m_Serialization", &InventoryManager::m_Serialization);
    type.Field("m_Button", &InventoryManager::m_Button);
    type.Field("m_RwButtonIcons", &InventoryManager::m_RwButtonIcons);
    type.Field("m_RwButtonMainText", &InventoryManager::m_RwButtonMainText);
    type.Field("m_RwButtonCompletedText", &InventoryManager::m_RwButtonCompletedText);
    type.Field("m_PriceText", &InventoryManager::m_PriceText);
    type.Field("m_Slots", &InventoryManager::m_Slots);
    type.Field("m_LockedImages", &InventoryManager::m_LockedImages);
    type.Operation("TryUnlockSlot", &InventoryManager::TryUnlockSlot);
}

void InventoryManager::OnValidate() {
    RequireFields({{"m_GridManager", m_GridManager},
                   {"m_Button", m_Button},
                   {"m_RwButtonIcons", m_RwButtonIcons},
                   {"m_RwButtonMainText", m_RwButtonMainText},
                   {"m_RwButtonCompletedText", m_RwButtonCompletedText},
                   {"m_PriceText", m_PriceText},
                   {"m_Slots", m_Slots}});
    // SetSlotUnlockedStates pairs image and slot by index, so the counts must match, though a
    // single entry may be null and is then skipped. m_Serialization is not required above, because
    // ReadUnlockedSlotCount does without its scan when there is none.
    if (m_LockedImages.size() != m_Slots.size()) {
        throw std::invalid_argument(
            fmt::format("m_LockedImages needs one image for each of the {} slots", m_Slots.size()));
    }
}

void InventoryManager::OnCreate() {
    if (!SetupInstance(false)) return;
    m_IsInstance = true;
    // ReadUnlockedSlotCount reads through this context, and SetSlotUnlockedStates draws from the
    // count that it returns, so these steps must keep their order.
    m_SerializationContext = &SerializationContext::Default();
    m_UnlockedSlotCount = ReadUnlockedSlotCount();
    m_Button->OnClick().AddListener({this, [this] { TryUnlockSlot(); }});
    SetSlotUnlockedStates();
}

void InventoryManager::OnEnable() {
    // An object that OnCreate turned away adds no listeners, or each click would be handled twice.
    if (!m_IsInstance) return;
    GEM::AddListener(Bind<&InventoryManager::Veto<SourceSpawnPermissionEvent>>(this), Priority::Critical, m_InvChannel);
    GEM::AddListener(Bind<&InventoryManager::Veto<CollectablePermissionEvent>>(this), Priority::Critical, m_InvChannel);
    GEM::AddListener(Bind<&InventoryManager::OnClick>(this), Priority::Critical, m_InvChannel);
    GEM::AddListener(Bind<&InventoryManager::Veto<MergeEvent>>(this), Priority::Critical, m_InvChannel);
    GEM::AddListener(Bind<&InventoryManager::Veto<BeginDragEvent>>(this), Priority::Critical, m_InvChannel);
    GEM::AddListener(Bind<&InventoryManager::Veto<EndDragEvent>>(this), Priority::Critical, m_InvChannel);
}

void InventoryManager::OnDisable() {
    GEM::RemoveListener(Bind<&InventoryManager::Veto<SourceSpawnPermissionEvent>>(this));
    GEM::RemoveListener(Bind<&InventoryManager::Veto<CollectablePermissionEvent>>(this));
    GEM::RemoveListener(Bind<&InventoryManager::OnClick>(this));
    GEM::RemoveListener(Bind<&InventoryManager::Veto<MergeEvent>>(this));
    GEM::RemoveListener(Bind<&InventoryManager::Veto<BeginDragEvent>>(this));
    GEM::RemoveListener(Bind<&InventoryManager::Veto<EndDragEvent>>(this));
}

int InventoryManager::ReadUnlockedSlotCount() const {
    const int cells = static_cast<int>(m_Slots.size());
    // Without a saved value this is the default, which the clamp still limits. Taking the smaller
    // of default and cells keeps the lower bound from passing the upper one, which std::clamp
    // requires: with a default of 2 and a single cell, both bounds are 1.
    const int stored = m_SerializationContext->GetInt(kUnlockedSlotCountKey, m_DefaultUnlockedSlotCount);
    // The count only grows from the default, and only up to the cells, so anything else was never saved by the game.
    int count = std::clamp(stored, std::min(m_DefaultUnlockedSlotCount, cells), cells);
    if (m_Serialization) {
        // Goes down from the last cell, so the first hit is the highest cell in use. Open cells
        // are always the first ones in a row: with 6 cells, 2 of them open, an item saved in cell
        // 4 makes the count 5 and opens cells 2 and 3 as well.
        for (int cell = cells - 1; cell >= count; --cell) {
            if (m_Serialization->HoldsSavedItem(cell)) {
                count = cell + 1;
                break;
            }
        }
    }
    // The corrected count is not written back here. It is worked out again at each start until
    // TryUnlockSlot stores the next one.
    if (count != stored) {
        Log::Warning("Stored {} of {} inventory slots unlocked; {} are open", stored, cells, count);
    }
    return count;
}

// With an initial cost of 5 and an increment of 5, the price is 5 for one open cell, 10 for two,
// 20 for three and 35 for four. Below two the loop does not run, and the initial cost stands.
int InventoryManager::GetCost(int unlocked) const {
    int cost = m_InitialCost;
    for (int step = 2; step <= unlocked; ++step) cost += (step - 1) * m_CostIncrement;
    return cost;
}

void InventoryManager::SetSlotUnlockedStates() {
    const auto open = static_cast<size_t>(m_UnlockedSlotCount);
    // A locked cell is no slot of the grid, but a touch on it must still be this board's.
    for (size_t cell = open; cell < m_Slots.size(); ++cell) {
        // OnClick tells a locked cell by comparing its index with the unlocked count, so the cell
        // needs its own position here.
        m_Slots[cell]->SetIndex(static_cast<int>(cell));
        m_Slots[cell]->SetEventChannel(m_InvChannel);
    }
    // Width and slots come from the same count, which makes the grid a single row: with 3 open
    // cells the width is 3 and the slots are cells 0 to 2.
    m_GridManager->SetWidth(m_UnlockedSlotCount);
    m_GridManager->SetSlots({m_Slots.begin(), m_Slots.begin() + static_cast<std::ptrdiff_t>(open)});
    // Switched off rather than hidden, so that a layout keeps each veil on its own cell.
    for (size_t cell = 0; cell < m_LockedImages.size(); ++cell) {
        if (m_LockedImages[cell]) m_LockedImages[cell]->SetEnabled(cell >= open);
    }
    m_PriceText->SetText(fmt::format("{}", GetCost(m_UnlockedSlotCount)));

    const bool lockedCellsRemain = open < m_Slots.size();
    // Switching the button off is enough, because the count never falls while the object lives.
    if (!lockedCellsRemain) m_Button->Node().SetActive(false);
    m_RwButtonIcons->SetActive(lockedCellsRemain);
    m_RwButtonMainText->Node().SetActive(lockedCellsRemain);
    m_RwButtonCompletedText->Node().SetActive(!lockedCellsRemain);
}

void InventoryManager::TryUnlockSlot() {
    // Tested before the payment, so that a fully open storeroom takes no diamonds.
    if (m_UnlockedSlotCount >= static_cast<int>(m_Slots.size())) return;
    if (!PayForCell(GetCost(m_UnlockedSlotCount))) return;
    ++m_UnlockedSlotCount;
    // Stored and pushed straight after the payment, so that the paid cell does not wait for a
    // later save.
    m_SerializationContext->SetInt(kUnlockedSlotCountKey, m_UnlockedSlotCount);
    m_SerializationContext->Push();
    SetSlotUnlockedStates();
}

bool InventoryManager::PayForCell(int price) {
    return ResourceManagement::Resource::TrySpend(ResourceManagement::ResourceType::Diamond, price, kSpendContext);
}

// Serves as the whole listener for five event types and as the first step of OnClick. An event
// type needs a result member and Consume to be used here. The template can stay in this source
// file because it is instantiated here.
template <class Event>
void InventoryManager::Veto(Event& evt) {
    evt.result = EventResult::Canceled;
    evt.Consume();
}

void InventoryManager::OnClick(ClickEvent& evt) {
    // Comes first, so that the click stays cancelled whichever return below ends the method.
    Veto(evt);
    const Ref<BoardSlot> slot = evt.slot;
    if (!slot) return;
    if (slot->GetIndex() >= m_UnlockedSlotCount) {
        Log::Message("Clicked on locked inventory slot?");
        return;
    }
    if (!slot->HasItem()) return;
    // The slot is selected only after the tap, so this tells whether it was selected before it.
    if (!CheckSelectedEvent::Get(slot).SendGlobal(m_InvChannel)->isSelected) return;
    TakeBack(slot);
}

// Asks the main board for a free slot and reads the answer from the event it sent. Without one the
// item stays where it is, untouched. The copy is made before the original is destroyed, because it
// is made from the original.
void InventoryManager::TakeBack(Ref<BoardSlot> slot) const {
    const auto request = RequestEmptySlotEvent::Get(nullptr).SendGlobal(Channel::kBoard);
    if (request->result != EventResult::Success || !request->emptySlot) {
        Log::Message("Could not get free slot in main board");
        return;
    }
    const auto item = slot->GetItem();
    ItemManager::CreateItemSerialize(request->emptySlot, item);
    // The item lives on in its copy; what it does when it is used up must not happen now.
    item->DisableDestroyActions();
    ItemManager::DestroyItem(item);
}

}  // namespace OrrinTemplateProjects::Inventory
