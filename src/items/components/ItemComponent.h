#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/content/Asset.h"
#include "events/bus/EventListenerCollection.h"
#include "events/records/Payloads.h"
#include "events/saving/JsonSerialization.h"

namespace BoardManagement::inline Components {

/// One behaviour of an item. The item calls it at fixed moments of its life, and through the item's listener table it
/// votes on requests and answers questions.
///
/// What a class describes is authored on a template; what it serializes travels in records. The components of
/// templates and prototypes belong to no item, and are serialized all the same.
class ItemComponent : public IJsonSerializable, public std::enable_shared_from_this<ItemComponent> {
public:
    /// Every component is known to content as one without saying so.
    using CommonBase = ItemComponent;

    ItemComponent(const ItemComponent&) = delete;
    ItemComponent& operator=(const ItemComponent&) = delete;

    /// Throws `MissingReferenceError` when there is none. Hold on to it across a call that may destroy the item.
    std::shared_ptr<ItemInstance> Item() const;
    void SetItemInstance(const std::shared_ptr<ItemInstance>& item) { m_ItemInstance = item; }

    bool IsInitialized() const { return m_IsInitialized; }
    /// Whether it is between `Initialize` and `Dispose`. A callback that was put off asks this, since a disposed
    /// component stays in memory for as long as its item does.
    bool IsAttached() const { return m_IsAttached; }

    /// False keeps it out of the item's record, and so out of every copy.
    virtual bool CanBeSerialized() const { return true; }
    virtual bool NeedsContinuousDescriptionUpdate() const { return false; }
    virtual bool CanBeTrashed() const { return true; }
    virtual bool CanBeSold() const { return true; }
    virtual bool IsOrderable() const { return true; }
    virtual bool ShouldUseSharedCanvas() const { return true; }

    /// The authoring check of a template's component. What it throws is a fault of that template.
    virtual void OnValidate() const {}
    /// Gives `other`, an item's component of the same class, the authored values that records do not hold. For an
    /// item made straight from a template, the two are the same object.
    virtual void FillTemplateParameters(ItemComponent& /*other*/) const {}

    /// Once, when it has its item and its authored values. An override calls this one first.
    virtual void Initialize() { m_IsInitialized = true; }
    virtual void GetEventListeners(EventListenerCollection& /*listeners*/) {}
    virtual void RemoveEventListeners(EventListenerCollection& /*listeners*/) {}
    /// Once, when it is removed or its item is disposed.
    virtual void Dispose() {}

    virtual void OnItemSlotChanged(Ref<BoardSlot> /*from*/, Ref<BoardSlot> /*to*/) {}
    /// Appends its buttons for the info panel.
    virtual void GetItemActions(std::vector<SlotAction>& /*actions*/) {}
    /// The item is about to be destroyed only because it moves to the inventory.
    virtual void DisableDestroyActions() {}

    /// Its tag in records: "BoardManagement.Components.Draggable, GameLogic". The last step of the name is the one
    /// that the class is registered under. Saves hold it, so it never changes.
    virtual std::string_view GetTypeName() const = 0;
    /// The members that follow the tag.
    void Serialize(JsonWriter& /*writer*/) const override {}
    void Deserialize(const JsonValue& /*object*/) override {}

protected:
    ItemComponent() = default;

    /// For `FillTemplateParameters`. Throws `InvalidCastError` when `other` is no T.
    template <class T>
    static T& As(ItemComponent& other) {
        T* same = dynamic_cast<T*>(&other);
        if (!same) other.ThrowIsNo(typeid(T));
        return *same;
    }

private:
    friend class Core::ItemInstance;

    [[noreturn]] void ThrowIsNo(const std::type_info& wanted) const;

    std::weak_ptr<ItemInstance> m_ItemInstance;
    bool m_IsInitialized = false;
    bool m_IsAttached = false;
};

}  // namespace BoardManagement::inline Components
