/*
 * Keeps the board's slots in one flat list and carries out on it what events on its channel
 * announce: items created, destroyed, moved, swapped or uncovered, and requests for free slots.
 * Slots are stamped with their place and the channel, so that events sent for their items arrive
 * here. BoardDragManager settles how a drop ends, and the move and swap handlers apply that
 * without checking again.
 */
#include "board/core/BoardGridManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "board/helpers/EuclideanIterator.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Log.h"
#include "events/accessors/Level.h"
#include "framework/helpers/StringExtensions.h"
#include "framework/steps/Conditional.h"
#include "items/components/ChainMember.h"
#include "items/database/RuntimeDatabaseExtensions.h"
#include "shell/analytics/Analytics.h"

namespace BoardManagement {
namespace {

/// The slots' layout has settled by then.
constexpr int kFramesUntilMeasured = 2;

using Helpers::EuclideanIterator;

/// The analytics name of a source: its chain's, or its own when it has none.
std::string SourceName(const ItemInstance& item) {
    // A member whose chain is null falls through to the template's name, and an item without a
    // template gives an empty one.
    if (const auto member = item.GetComponent<ChainMember>()) {
        if (member->chain) return member->chain->visibleName;
    }
    return item.Template() ? item.Template()->visibleName : std::string();
}

}  // namespace

void BoardGridManager::Describe(TypeInfo<BoardGridManager>& type) {
    type.Field("m_Width", &BoardGridManager::m_Width);
    type.Field("m_Height", &BoardGridManager::m_Height);
    type.Field("m_Slots", &BoardGridManager::m_Slots);
    type.Field("m_EventChannel", &BoardGridManager::m_EventChannel);
}

void BoardGridManager::OnCreate() {
    Conditional::WaitFrames(kFramesUntilMeasured).Do(Bind<&BoardGridManager::MeasureWorldSize>(this));
    BoardSlot::SetSize(Vec2(kSlotSize));
    // Done before the listeners are added, so that slots have their index and channel when the
    // first event comes in.
    StampSlots();

    // High, so that the slot already holds the item when listeners of lower priority hear of it.
    GEM::AddListener(Bind<&BoardGridManager::OnCreateInstance>(this), Priority::High, m_EventChannel);
    GEM::AddListener(Bind<&BoardGridManager::OnDestroyInstance>(this), Priority::Normal, m_EventChannel);
    GEM::AddListener(Bind<&BoardGridManager::OnSourceSpawnPermission>(this), Priority::Normal, m_EventChannel);
    GEM::AddListener(Bind<&BoardGridManager::OnMerge>(this), Priority::Low, m_EventChannel);
    GEM::AddListener(Bind<&BoardGridManager::OnMove>(this), Priority::Normal, m_EventChannel);
    // Low, so that listeners of higher priority still find both items on their old slots.
    GEM::AddListener(Bind<&BoardGridManager::OnSwap>(this), Priority::Low, m_EventChannel);
    GEM::AddListener(Bind<&BoardGridManager::OnRequestEmptySlot>(this), Priority::Normal, m_EventChannel);
    GEM::AddListener(Bind<&BoardGridManager::OnRequestSlots>(this), Priority::Normal, m_EventChannel);
}

void BoardGridManager::MeasureWorldSize() const {
    // The first slot is measured for all of them. Corners at x 2 and 3.5, for example, give a
    // width of 1.5. With no slot to measure, the world size is left as it was.
    if (m_Slots.empty() || !m_Slots.front()) return;
    const auto corners = m_Slots.front()->SelfTransform().WorldCorners();
    // The corners run anticlockwise from the bottom left, so the third is the top right.
    BoardSlot::SetWorldSize(corners[2].x - corners[0].x);
}

void BoardGridManager::SetSlots(std::vector<Ref<BoardSlot>> slots) {
    m_Slots = std::move(slots);
    StampSlots();
}

// A slot's index is its position in `m_Slots`, so any change to the list has to be followed by
// this. Slots that were dropped from the list keep their old stamp.
void BoardGridManager::StampSlots() {
    for (size_t i = 0; i < m_Slots.size(); ++i) {
        m_Slots[i]->SetIndex(static_cast<int>(i));
        m_Slots[i]->SetEventChannel(m_EventChannel);
    }
}

Ref<BoardSlot> BoardGridManager::GetEmptySlotAround(Ref<BoardSlot> origin) const {
    const int count = static_cast<int>(m_Slots.size());
    for (const int cell : EuclideanIterator::BeginIterate(m_Width, m_Height, GetSlotIndex(origin))) {
        // The first free cell in the iterator's order wins. A cell past the end of the list is
        // skipped and does not end the search: on a 7x9 board with 60 slots, cells 60 to 62 are
        // passed over.
        if (cell < count && !m_Slots[cell]->HasItem()) return m_Slots[cell];
    }
    return nullptr;
}

Ref<BoardSlot> BoardGridManager::GetEmptySlot() const {
    const auto free = std::ranges::find_if(m_Slots, [](const Ref<BoardSlot>& slot) { return !slot->HasItem(); });
    return free == m_Slots.end() ? nullptr : *free;
}

Ref<BoardSlot> BoardGridManager::GetSlot(const std::shared_ptr<ItemInstance>& item) const {
    // An empty slot's item is null as well, so a search for null would return the first empty
    // slot.
    if (!item) return nullptr;
    const auto found =
        std::ranges::find_if(m_Slots, [&](const Ref<BoardSlot>& slot) { return slot->GetItem() == item; });
    return found == m_Slots.end() ? nullptr : *found;
}

Ref<BoardSlot> BoardGridManager::GetSlot(int x, int y) const {
    const int index = GetIndex(x, y);
    // Throws where the lookup by item would answer null.
    if (index < 0 || index >= static_cast<int>(m_Slots.size())) {
        throw std::out_of_range(fmt::format("There is no slot at ({}, {}) of a {}x{} board", x, y, m_Width, m_Height));
    }
    return m_Slots[index];
}

int BoardGridManager::GetSlotIndex(Ref<BoardSlot> slot) const {
    const auto found = std::ranges::find(m_Slots, slot);
    return found == m_Slots.end() ? -1 : static_cast<int>(found - m_Slots.begin());
}

void BoardGridManager::OnCreateInstance(CreateInstanceEvent& evt) const {
    if (!evt.slot) return;
    evt.slot->SetItem(evt.instance);
    // A null instance has still been put into the slot, which empties it. Only sources are
    // reported, with the current level.
    if (!evt.instance || !evt.instance->IsSource()) return;
    Kestrune::Analytics::Event("src_" + StringExtensions::Simplify(SourceName(*evt.instance)),
                               LevelProgression::Level::Current());
}

void BoardGridManager::OnDestroyInstance(DestroyInstanceEvent& evt) const {
    // The slot must still hold the item when this event arrives. If it was emptied earlier, the
    // error is logged and nothing else happens.
    const Ref<BoardSlot> slot = GetSlot(evt.instance);
    if (!slot) {
        Log::Exception(std::runtime_error("Slot of destroyed instance was null."));
        return;
    }
    // Sent before the slot is emptied, while the item's components can still be reached through
    // it.
    slot->SendToComponents(evt);
    slot->SetItem(nullptr);
    // A lock left by a flight would make BoardDragManager fail every drop onto the emptied slot.
    slot->SetLocked(false);
}

void BoardGridManager::OnSourceSpawnPermission(SourceSpawnPermissionEvent& evt) const {
    if (const Ref<BoardSlot> target = GetEmptySlotAround(evt.sourceSlot)) {
        evt.targetSlot = target;
        evt.result = EventResult::Success;
        return;
    }
    // With no free slot, no target is set and the result stays as it came.
    evt.Consume();
}

void BoardGridManager::OnMerge(MergeEvent& evt) const {
    // The event carries the flag, as the target's lock may be gone by the time this Low listener
    // runs.
    if (!evt.wasLocked) return;
    const int target = GetSlotIndex(evt.targetSlot);
    if (target < 0) return;
    for (const int cell : EuclideanIterator::GetNeighbors(m_Width, m_Height, target)) {
        if (cell >= static_cast<int>(m_Slots.size())) continue;
        const Ref<BoardSlot> neighbour = m_Slots[cell];
        const auto item = neighbour->GetItem();
        if (!item || !item->IsHidden()) continue;
        // Removed by its role, so this does not depend on which class covers the item.
        item->RemoveComponent<IHidden>();
        // An uncovered producer shows its colour at once.
        neighbour->SetSpecialItemProperties();
        // Sent for the uncovered neighbours alone, since the others have not changed.
        ForceSerializeBoardSlotEvent::Get(neighbour, true).SendGlobal(m_EventChannel);
    }
}

void BoardGridManager::OnMove(MoveEvent& evt) const {
    // The item is read from the source before the source is cleared. BoardDragManager sends this
    // only for an empty target; an item standing there would be replaced.
    evt.targetSlot->SetItem(evt.sourceSlot->GetItem());
    evt.sourceSlot->SetItem(nullptr);
}

void BoardGridManager::OnSwap(SwapEvent& evt) const {
    // Both slots are emptied before either is filled, so that neither item stands on two slots at
    // once. These two pointers keep the items alive in between.
    auto source = evt.sourceSlot->GetItem();
    auto target = evt.targetSlot->GetItem();
    evt.sourceSlot->SetItem(nullptr);
    evt.targetSlot->SetItem(nullptr);
    evt.sourceSlot->SetItem(std::move(target));
    evt.targetSlot->SetItem(std::move(source));
}

void BoardGridManager::OnRequestEmptySlot(RequestEmptySlotEvent& evt) const {
    // With an origin the search spreads out from it; without one, the first free slot in list
    // order is taken.
    evt.emptySlot = evt.origin ? GetEmptySlotAround(evt.origin) : GetEmptySlot();
    evt.result = evt.emptySlot ? EventResult::Success : EventResult::Canceled;
}

void BoardGridManager::OnRequestSlots(RequestSlotsEvent& evt) const {
    // A pointer to the live list and not a copy: `Board::Slots` passes it on by reference, so
    // holders see what `SetSlots` changes and must not outlive this grid.
    evt.slots = &m_Slots;
    evt.result = EventResult::Success;
}

}  // namespace BoardManagement
