/*
 * Carries an item from `Created` through `Live` to `Disposed`. `Initialize` makes the private
 * template, settles the list of components and attaches them; `Dispose` detaches them and gives
 * the private template up. Events reach the components through the table in `m_Listeners`, direct
 * calls through `ForEachAttached`. Since a component may change the list or destroy the item from
 * within such a call, the loops that call into components this way run over a snapshot, and the
 * item holds a share of itself meanwhile.
 */
#include "items/instance/ItemInstance.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Graveyard.h"
#include "events/records/PresentationEvents.h"
#include "items/database/RuntimeDatabaseExtensions.h"
#include "items/instance/IItemSlot.h"

namespace BoardManagement::inline Core {
namespace {

/// The components as they were when a visit began, which those visited may add to or take from. An item has so few
/// that they fit on the stack, so that an idle frame which asks an item about itself allocates nothing.
class ComponentSnapshot {
public:
    using Element = ComponentCollection::Element;

    // Up to 16 components are copied into the array. With 17, all of them go to the vector and the
    // array stays unused.
    explicit ComponentSnapshot(const ComponentCollection& components) : m_Count(components.Count()) {
        if (m_Count > m_Inline.size()) {
            m_Spilled.assign(components.begin(), components.end());
        } else {
            std::ranges::copy(components, m_Inline.begin());
        }
    }

    std::span<const Element> Elements() const {
        // An empty vector means that the array is in use, and of that just the first `m_Count`
        // elements are filled.
        return m_Spilled.empty() ? std::span<const Element>(m_Inline).first(m_Count)
                                 : std::span<const Element>(m_Spilled);
    }

private:
    /// More than any item of the content has.
    static constexpr size_t kInlineCount = 16;

    std::array<Element, kInlineCount> m_Inline;
    std::vector<Element> m_Spilled;
    size_t m_Count;
};

}  // namespace

/// Goes by the list as it is now, and passes over whatever an earlier visit has detached.
template <class Visit>
void ItemInstance::ForEachAttached(Visit visit) {
    // The test is for `Created` and not for `!IsLive()`, because `Dispose` makes its visit after
    // it has set `Disposed`. An item that was never initialised may also have no `shared_ptr`
    // owner, and `shared_from_this` would then throw.
    if (m_State == State::Created) return;
    const auto keepAlive = shared_from_this();
    const ComponentSnapshot snapshot(m_Components);
    for (const auto& component : snapshot.Elements()) {
        if (component->IsAttached()) visit(*component);
    }
}

void ItemInstance::SetSlot(Ref<BoardSlot> slot) {
    // The new slot is stored before the components hear of the move, so `GetSlot` already gives it
    // to them. Being given a first slot, or the same slot again, is no move and is not reported.
    const Ref<BoardSlot> from = std::exchange(m_Slot, slot);
    if (!from || from == slot) return;
    ForEachAttached([from, slot](ItemComponent& component) { component.OnItemSlotChanged(from, slot); });
}

// An item without components passes, as `all_of` holds for an empty list. The next three tests
// answer likewise, while `NeedsContinuousDescriptionUpdate` is then false.
bool ItemInstance::IsOrderable() const {
    return std::ranges::all_of(m_Components, &ItemComponent::IsOrderable);
}

bool ItemInstance::CanBeTrashed() const {
    return std::ranges::all_of(m_Components, &ItemComponent::CanBeTrashed);
}

bool ItemInstance::CanBeSold() const {
    return std::ranges::all_of(m_Components, &ItemComponent::CanBeSold);
}

bool ItemInstance::ShouldUseSharedCanvas() const {
    return std::ranges::all_of(m_Components, &ItemComponent::ShouldUseSharedCanvas);
}

bool ItemInstance::NeedsContinuousDescriptionUpdate() const {
    return std::ranges::any_of(m_Components, &ItemComponent::NeedsContinuousDescriptionUpdate);
}

void ItemInstance::TransferComponentsFromTemplate() {
    // The item's own components stay in front here, whereas `Initialize` puts the template's
    // first.
    m_Components.Append(Template()->Components().NotOverriddenBy(m_Components));
}

void ItemInstance::Initialize() {
    if (m_State != State::Created) throw std::logic_error("An item is initialised only once");
    const auto keepAlive = shared_from_this();
    // Read before any component runs but stored in the last line, so `EventChannel()` still gives
    // 0 while the components attach.
    const int channel = m_Slot.As<IItemSlot>()->EventChannel();
    const Ref<ItemTemplate> original = AssetManagement::Original(m_Template);
    m_ChainMaxLevel = AssetManagement::MaxLevel(AssetManagement::Chain(original));
    m_Level = m_Template->Level();

    // The copy is made from the template that was given, not from `original`, so it must come
    // before `m_Template` is replaced.
    m_PrivateTemplate = m_Template->MakePrivateCopy();
    // What was given may be the copy of another item, and would then not last as long as this one.
    m_Template = original;
    // The template's components come first, less those whose class the item brings itself: with A
    // and B in the template and its own B, the item ends up with the template's A and then its own
    // B. A deserialized item skips this, so a class that its record lacks stays absent.
    if (!m_IsDeserialized) {
        ComponentCollection components = m_PrivateTemplate->Components().NotOverriddenBy(m_Components);
        components.Append(m_Components);
        m_Components = std::move(components);
    }

    m_Listeners = EventListenerCollection::GetFromPool();
    // Must come before the attaching: `AttachComponents` stops as soon as the item is not live,
    // and the `Dispose` in the handler would do nothing.
    m_State = State::Live;
    try {
        AttachComponents();
    } catch (...) {
        Dispose();
        throw;
    }
    UpdateGraphics();
    m_EventChannel = channel;
}

void ItemInstance::Dispose() {
    if (!IsLive()) return;
    const auto keepAlive = shared_from_this();
    // Set before the components are told, so that one which destroys the item again from its own
    // `Dispose` gets an immediate return, and events sent meanwhile go unheard.
    m_State = State::Disposed;
    ForEachAttached([this](ItemComponent& component) { Guarded([&] { Detach(component); }); });
    // `Detach` takes listeners out of this table, so it is given back after the last component is
    // done.
    m_Listeners.reset();
    Destroy(std::exchange(m_PrivateTemplate, nullptr));
}

void ItemInstance::UpdateGraphics() {
    SendToComponents(*UpdateGraphicsEvent::Get());
}

bool ItemInstance::GetDescriptionText(std::string& text) {
    const ItemTemplate& authored = *Template();
    // The authored text replaces whatever the components would say, and being fixed it needs no
    // further updates. With the flag set but an empty text, the components are asked after all.
    if (authored.OverrideDescription && !authored.visibleDescription.empty()) {
        text += authored.visibleDescription;
        return false;
    }
    const auto evt = GetDescriptionTextEvent::Get(text);
    SendToComponents(*evt);
    return evt->RequiresContinuousUpdate;
}

Ref<Sprite> ItemInstance::GetDescriptionIcon() {
    const auto evt = GetDescriptionIconEvent::Get();
    SendToComponents(*evt);
    return evt->Icon;
}

void ItemInstance::GetItemActions(std::vector<SlotAction>& actions) {
    for (const SlotAction& action : DefaultItemInstanceActions::Get(*this)) actions.push_back(action);
    ForEachAttached([&actions](ItemComponent& component) { component.GetItemActions(actions); });
}

void ItemInstance::DisableDestroyActions() {
    ForEachAttached([](ItemComponent& component) { component.DisableDestroyActions(); });
}

void ItemInstance::Add(const std::shared_ptr<ItemComponent>& component) {
    m_Components.Add(component);
    if (!IsLive()) return;
    const auto keepAlive = shared_from_this();
    // No authored component is passed, so one that is added to a live item keeps the values it
    // came with. One added earlier waits for `Initialize`.
    Attach(*component, nullptr);
    UpdateGraphics();
}

void ItemInstance::Remove(ItemComponent& component) {
    // Unlike `shared_from_this`, this gives null instead of throwing when no `shared_ptr` owns the
    // item, so a component can also be removed from a plain prototype.
    const auto keepAlive = weak_from_this().lock();
    Guarded([&] { Detach(component); });
    m_Components.Remove(component);
    UpdateGraphics();
}

void ItemInstance::AttachComponents() {
    const ComponentSnapshot snapshot(m_Components);
    for (const auto& component : snapshot.Elements()) {
        if (!IsLive()) return;
        // An earlier component may have removed this one since the snapshot was taken. One added
        // meanwhile is missing from the snapshot, but `Add` has attached it already, the item
        // being live.
        if (component->IsAttached() || !m_Components.Contains(*component)) continue;
        const ItemComponent& each = *component;
        // `typeid` of the reference gives the component's actual class, which finds its
        // counterpart in the template.
        Attach(*component, m_PrivateTemplate->Components().FindClass(typeid(each)).get());
    }
}

// The owner and the authored values are set first so that `Initialize` can rely on both.
void ItemInstance::Attach(ItemComponent& component, const ItemComponent* authored) {
    component.SetItemInstance(shared_from_this());
    if (authored) authored->FillTemplateParameters(component);
    // Set before `Initialize`, so that a component which throws there is still detached and
    // disposed along with the item.
    component.m_IsAttached = true;
    component.Initialize();
    // It may have removed itself, or destroyed the item.
    if (component.IsAttached()) component.GetEventListeners(*m_Listeners);
}

void ItemInstance::Detach(ItemComponent& component) {
    // Clearing the flag first makes a second call harmless, also one that the component makes from
    // its own `Dispose`.
    if (!std::exchange(component.m_IsAttached, false)) return;
    component.RemoveEventListeners(*m_Listeners);
    component.Dispose();
}

}  // namespace BoardManagement::inline Core
