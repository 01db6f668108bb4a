/*
 * Lets a booster item act on the item it is dropped on. DropBooster::OnDrop filters the drop
 * events and hands a valid target to the subclass's Apply, which may still refuse it and leave the
 * event unconsumed. On acceptance Apply consumes the event and destroys the booster's own item.
 * Duplicator then has a copy made in an empty slot, while SuperCharger adds an effect to a source
 * that uses energy.
 */
#include "board/boosters/DropBoosters.h"

#include <stdexcept>

#include "board/core/BoardSlot.h"
#include "board/sources/BoxSource.h"
#include "board/sources/DeterministicBoxSource.h"
#include "board/sources/Source.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Log.h"
#include "events/records/BoardEvents.h"
#include "items/instance/ItemManager.h"
#include "items/templates/DesignerMarks.h"

namespace BoardManagement::inline Components {
namespace {

/// Boxes hand out a fixed number of items, which a copy would double.
bool IsBox(const ItemInstance& item) {
    return item.HasComponent<BoxSource>() || item.HasComponent<DeterministicBoxSource>();
}

}  // namespace

void DropBooster::GetEventListeners(EventListenerCollection& listeners) {
    listeners.AddListener(Bind<&DropBooster::OnDrop>(this), Priority::Low);
}

void DropBooster::RemoveEventListeners(EventListenerCollection& listeners) {
    listeners.RemoveListener(Bind<&DropBooster::OnDrop>(this));
}

void DropBooster::OnDrop(SpecialDropEvent& evt) {
    const auto self = Item();
    // Answers only for a drop that began in this item's own slot, so that another booster's drop
    // is left alone.
    if (!evt.FromSlot || evt.FromSlot != self->GetSlot() || !evt.ToSlot) return;
    const auto target = evt.ToSlot->GetItem();
    if (!target || target == self || target->IsLockedOrHidden()) return;
    Apply(target, evt);
}

void Duplicator::Describe(TypeInfo<Duplicator>& type) {
    using Shown = ItemDesigner::ShowInDesignerAttribute;
    type.Field("MaxLevel", &Duplicator::MaxLevel).Add(Shown{"Max Level"});
    type.Field("CanDuplicateSources", &Duplicator::CanDuplicateSources).Add(Shown{"Can Duplicate Sources"});
}

void Duplicator::FillTemplateParameters(ItemComponent& other) const {
    auto& duplicator = As<Duplicator>(other);
    duplicator.MaxLevel = MaxLevel;
    duplicator.CanDuplicateSources = CanDuplicateSources;
}

bool Duplicator::CanDuplicate(const ItemInstance& target) const {
    if (IsBox(target) || target.HasComponent<Duplicator>()) return false;
    if (target.IsSource() && !CanDuplicateSources) return false;
    // The limit is inclusive: with a MaxLevel of 5, an item of level 5 can be copied and one of
    // level 6 cannot.
    return target.Level() <= MaxLevel;
}

void Duplicator::Apply(const std::shared_ptr<ItemInstance>& target, SpecialDropEvent& evt) {
    if (!CanDuplicate(*target)) return;
    evt.Consume();
    const Ref<BoardSlot> origin = evt.ToSlot;
    // This component belongs to the item destroyed here, so the rest of the method works from
    // origin and target and touches no member.
    ItemManager::DestroyItem(Item());

    // The copy stays on the target's board.
    const auto request = RequestEmptySlotEvent::Get(origin).SendGlobal(origin->EventChannel());
    if (request->result != EventResult::Success || !request->emptySlot) {
        Log::Exception(std::runtime_error("Duplicator could not find empty slot."));
        return;
    }
    ItemManager::CreateItemSerialize(request->emptySlot, target);
}

void SuperCharger::Apply(const std::shared_ptr<ItemInstance>& target, SpecialDropEvent& evt) {
    const auto source = target->GetComponent<Source>();
    if (!source || !source->UsesEnergy()) return;
    evt.Consume();
    target->AddComponent<SuperChargedEffect>();
    const Ref<BoardSlot> slot = target->GetSlot();
    // Sent once the effect is on the target; sent any earlier, the slot could be serialized
    // without it.
    ForceSerializeBoardSlotEvent::Get(slot, true).SendGlobal(slot->EventChannel());
    ItemManager::DestroyItem(Item());
}

}  // namespace BoardManagement::inline Components
