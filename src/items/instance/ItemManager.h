#pragma once

#include <memory>

#include "framework/singletons/SingletonBehaviour.h"
#include "items/instance/ItemInstance.h"

namespace BoardManagement {

/// The only way onto a board and off it. It tells an item its slot and announces it on the slot's channel; the grid,
/// hearing that, puts the item there or clears the slot.
///
/// A null item, slot or template throws `MissingReferenceError`. An item that fails to be made is not announced.
class ItemManager final : public SingletonBehaviourOf<ItemManager> {
public:
    using SingletonBehaviourOf::I;

    /// A fresh item with the prototype's components and, for the classes that it lacks, its template's.
    static std::shared_ptr<ItemInstance> CreateItem(Ref<BoardSlot> slot, const std::shared_ptr<ItemInstance>& prototype,
                                                    bool initializeInstance = true, bool notifyGlobally = true);
    /// A fresh item with its template's components, also those that no record can hold.
    static std::shared_ptr<ItemInstance> CreateItem(Ref<BoardSlot> slot, Ref<ItemTemplate> itemTemplate);
    /// A copy with all that the record of `original` holds. The original is left alone, and may have been disposed.
    static std::shared_ptr<ItemInstance> CreateItemSerialize(Ref<BoardSlot> slot,
                                                             const std::shared_ptr<ItemInstance>& original);
    /// Places an item that has just been read, with exactly the components of its record.
    static void CreateItemJson(Ref<BoardSlot> slot, std::shared_ptr<ItemInstance> item);

    /// A prototype of the database's template with that id, such as the inbox holds. Nothing is announced.
    static std::shared_ptr<ItemInstance> InstantiateFromTemplate(Ref<ItemTemplate> itemTemplate);

    /// Listeners hear of it while the item is still live. One that has been destroyed already is ignored.
    static void DestroyItem(std::shared_ptr<ItemInstance> item);

protected:
    void OnCreate() override { SetupInstance(false); }
};

}  // namespace BoardManagement
