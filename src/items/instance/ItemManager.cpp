/*
 * Brings items onto a board and takes them off. The creating methods differ in where the
 * components come from, and all but `InstantiateFromTemplate` end in `Place`, which sets the slot,
 * initialises the item and announces it, in that order. `DestroyItem` goes the other way: it
 * announces first and disposes afterwards.
 */
#include "items/instance/ItemManager.h"

#include "engine/core/Errors.h"
#include "events/records/ItemEvents.h"
#include "items/database/RuntimeDatabaseExtensions.h"
#include "items/instance/IItemSlot.h"

namespace BoardManagement {
namespace {

ItemInstance& Require(const std::shared_ptr<ItemInstance>& item) {
    if (!item) throw MissingReferenceError("There is no item");
    return *item;
}

int ChannelOf(Ref<BoardSlot> slot) {
    return slot.As<IItemSlot>()->EventChannel();
}

// The slot comes first because `Initialize` asks it for the channel. If `Initialize` throws, the
// announcement is never reached.
void Place(Ref<BoardSlot> slot, const std::shared_ptr<ItemInstance>& item, bool initialize = true, bool notify = true) {
    item->SetSlot(slot);
    if (initialize) item->Initialize();
    // A component may have destroyed the item at once, and no slot is to hold it then.
    if (notify && !item->IsDestroyed()) CreateInstanceEvent::Get(slot, item).SendGlobal(ChannelOf(slot));
}

}  // namespace

std::shared_ptr<ItemInstance> ItemManager::CreateItem(Ref<BoardSlot> slot,
                                                      const std::shared_ptr<ItemInstance>& prototype,
                                                      bool initializeInstance, bool notifyGlobally) {
    // A passing model that is never initialised. It joins the prototype's components with the
    // template's in a list of its own, so the prototype's list stays as it was.
    ItemInstance model(Require(prototype).Template(), Require(prototype).Components());
    model.TransferComponentsFromTemplate();

    // The new item is made from the model's record, so components that cannot be serialized do not
    // reach it.
    std::shared_ptr<ItemInstance> item = JsonSerialization::Instantiate(model);
    // The template's components are in the list already, and the mark keeps `Initialize` from
    // merging them a second time.
    item->MarkDeserialized();
    Place(slot, item, initializeInstance, notifyGlobally);
    return item;
}

std::shared_ptr<ItemInstance> ItemManager::CreateItem(Ref<BoardSlot> slot, Ref<ItemTemplate> itemTemplate) {
    auto item = std::make_shared<ItemInstance>(itemTemplate);
    Place(slot, item);
    return item;
}

std::shared_ptr<ItemInstance> ItemManager::CreateItemSerialize(Ref<BoardSlot> slot,
                                                               const std::shared_ptr<ItemInstance>& original) {
    std::shared_ptr<ItemInstance> copy = JsonSerialization::Instantiate(Require(original));
    CreateItemJson(slot, copy);
    return copy;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a listener may drop the caller's share.
void ItemManager::CreateItemJson(Ref<BoardSlot> slot, std::shared_ptr<ItemInstance> item) {
    Require(item).MarkDeserialized();
    Place(slot, item);
}

std::shared_ptr<ItemInstance> ItemManager::InstantiateFromTemplate(Ref<ItemTemplate> itemTemplate) {
    // Going through the database keeps the prototype from pointing at a live item's private copy,
    // which would vanish with that item.
    return std::make_shared<ItemInstance>(AssetManagement::Original(itemTemplate));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the caller's share is often the slot's, which the grid clears.
void ItemManager::DestroyItem(std::shared_ptr<ItemInstance> item) {
    if (Require(item).IsDestroyed()) return;
    DestroyInstanceEvent::Get(item).SendGlobal(ChannelOf(item->GetSlot()));
    // A listener may have destroyed the item during the announcement; this call then does nothing.
    item->Dispose();
}

}  // namespace BoardManagement
