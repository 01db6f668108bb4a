#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "events/bus/EventListenerCollection.h"
#include "events/saving/JsonSerialization.h"
#include "items/components/IComponentOwner.h"
#include "items/instance/SlotAction.h"
#include "items/templates/ItemTemplate.h"

namespace BoardManagement::inline Core {

/// One item as the player sees it. `ItemManager` brings it onto a board and takes it off again.
///
/// Only between `Initialize` and `Dispose` is it live: it then has a private copy of its template, and its components
/// are attached and listen on its table. Before, as a prototype or a reward, and after, it is data that can be read
/// and written, and whatever is sent to it goes unheard.
///
/// A live item is owned by `shared_ptr`. In any call that it makes to a component, the component may add and remove
/// components or destroy the item.
class ItemInstance final : public IComponentOwner,
                           public IJsonSerializable,
                           public std::enable_shared_from_this<ItemInstance> {
public:
    ItemInstance() = default;
    /// The components are shared with the collection that they come from.
    explicit ItemInstance(Ref<ItemTemplate> itemTemplate, ComponentCollection components = {})
        : m_Template(itemTemplate), m_Components(std::move(components)) {}
    ItemInstance(const ItemInstance&) = delete;
    ItemInstance& operator=(const ItemInstance&) = delete;

    /// The private copy while it is live, which is gone once the frame of its disposal has ended.
    Ref<ItemTemplate> Template() const { return m_PrivateTemplate ? m_PrivateTemplate : m_Template; }
    /// For an item that is not live yet.
    void SetTemplate(Ref<ItemTemplate> itemTemplate) { m_Template = itemTemplate; }
    const ComponentCollection& Components() const override { return m_Components; }

    /// These three are fixed by `Initialize`; the channel only at its very end.
    int Level() const { return m_Level; }
    int ChainMaxLevel() const { return m_ChainMaxLevel; }
    int EventChannel() const { return m_EventChannel; }

    /// A disposed item remembers where it stood.
    Ref<BoardSlot> GetSlot() const { return m_Slot; }
    void SetSlot(Ref<BoardSlot> slot);

    bool IsHidden() const { return HasComponent<IHidden>(); }
    bool IsLocked() const { return HasComponent<ILocked>(); }
    bool IsLockedOrHidden() const { return IsLocked() || IsHidden(); }
    bool IsNotLockedAndNotHidden() const { return !IsLockedOrHidden(); }

    /// Whether every component agrees.
    bool IsOrderable() const;
    bool CanBeTrashed() const;
    bool CanBeSold() const;
    bool ShouldUseSharedCanvas() const;
    /// Whether any component does.
    bool NeedsContinuousDescriptionUpdate() const;

    /// Has `Initialize` keep exactly the components that the item has, and take none from the template.
    void MarkDeserialized() { m_IsDeserialized = true; }
    /// Appends the template's components of the classes that the item lacks. They are shared, so the item is then good
    /// only for writing its record.
    void TransferComponentsFromTemplate();

    /// Once, when it has a slot and a template that the database knows. If a component fails, the item is disposed and
    /// the error goes on to the caller.
    void Initialize();
    /// Does nothing unless it is live. A component's failure is logged, and the rest are disposed all the same.
    void Dispose();
    bool IsDestroyed() const { return m_State == State::Disposed; }

    template <EventRecord T>
    void SendToComponents(T& evt) {
        if (!IsLive()) return;
        const auto keepAlive = shared_from_this();
        m_Listeners->SendEvent(evt);
    }

    void UpdateGraphics();
    /// Appends to `text`, and says whether what it appended counts time.
    bool GetDescriptionText(std::string& text);
    Ref<Sprite> GetDescriptionIcon();
    void GetItemActions(std::vector<SlotAction>& actions);
    void DisableDestroyActions();

    /// A whole object: the template's id, and the components that can be serialized.
    void Serialize(JsonWriter& writer) const override;
    /// For an item that is not live yet. Its components get their authored values only from `Initialize`.
    void Deserialize(const JsonValue& object) override;

private:
    friend struct Engine::Codec<ItemInstance>;

    enum class State { Created, Live, Disposed };

    bool IsLive() const { return m_State == State::Live; }

    void Add(const std::shared_ptr<ItemComponent>& component) override;
    void Remove(ItemComponent& component) override;

    void AttachComponents();
    /// `authored` is the template's component that it takes its values from, if any.
    void Attach(ItemComponent& component, const ItemComponent* authored);
    void Detach(ItemComponent& component);
    template <class Visit>
    void ForEachAttached(Visit visit);

    Ref<ItemTemplate> m_Template;
    Ref<ItemTemplate> m_PrivateTemplate;
    ComponentCollection m_Components;
    EventListenerCollection::Lease m_Listeners;
    Ref<BoardSlot> m_Slot;
    State m_State = State::Created;
    bool m_IsDeserialized = false;
    int m_Level = 0;
    int m_ChainMaxLevel = 0;
    int m_EventChannel = 0;
};

}  // namespace BoardManagement::inline Core

/// A prototype: its template's path, or `{template: Items/Coffee/Bean, m_InstanceComponents: [Locked]}` with components
/// that stand in for the template's of the same class.
template <>
struct Engine::Codec<BoardManagement::ItemInstance> {
    static void Read(const ContentValue& value, BoardManagement::ItemInstance& out);
    static void Copy(const BoardManagement::ItemInstance& from, BoardManagement::ItemInstance& to, const Remap& remap);
};
