/*
 * Supplies a minimal slot, components for the various item roles, the text of a database scene and
 * the registration of these types, so that items can be created, saved and loaded in tests.
 * AddSlot makes a node with a BoardSlot, which from then on follows its item through the create
 * and destroy events on its channel. Register has to run before content or records name one of
 * these types.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/content/TypeInfo.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/SceneBehaviour.h"
#include "engine/scene/SceneNode.h"
#include "events/records/ItemEvents.h"
#include "items/ChainYaml.h"
#include "items/instance/IItemSlot.h"
#include "items/instance/ItemInstance.h"
#include "items/templates/WeightedItem.h"

// What the board will be to the layers below it, for test programs that are linked without the board.
//
//     WriteContent("data/Items/Tea.yaml", StandIns::ChainYaml("Tea", 1, 3));
//     AddScene(StandIns::kDatabase);
//     ItemManager::CreateItem(StandIns::AddSlot(), Resources::Load<ItemTemplate>("Items/Tea/Tea2"));

namespace BoardManagement::inline Core {

/// A slot that is its own grid: it takes the items that are made for it and lets go of those that are destroyed.
class BoardSlot : public SceneBehaviour, public IItemSlot {
public:
    static void Describe(TypeInfo<BoardSlot>& type) { type.Field("eventChannel", &BoardSlot::m_EventChannel); }

    explicit BoardSlot(int eventChannel = Channel::kBoard) : m_EventChannel(eventChannel) {}

    int EventChannel() const override { return m_EventChannel; }
    std::shared_ptr<ItemInstance> GetItem() const override { return m_Item; }

protected:
    void OnCreate() override {
        // The channel is read once, here, so it must be set before the component is created. High
        // priority lets the slot hold its item before listeners of normal priority hear of the
        // creation.
        GEM::AddListener(Bind<&BoardSlot::OnCreateInstance>(this), Priority::High, m_EventChannel);
        GEM::AddListener(Bind<&BoardSlot::OnDestroyInstance>(this), Priority::Normal, m_EventChannel);
    }

private:
    void OnCreateInstance(CreateInstanceEvent& evt) {
        // Every slot on the channel hears of every new item, so each must pick out the event that
        // is meant for it.
        if (evt.slot.Get() == this) m_Item = evt.instance;
    }
    void OnDestroyInstance(DestroyInstanceEvent& evt) {
        // Matched by the item, not by a slot, so other slots on the channel keep theirs.
        if (evt.instance == m_Item) m_Item = nullptr;
    }

    int m_EventChannel;
    std::shared_ptr<ItemInstance> m_Item;
};

}  // namespace BoardManagement::inline Core

namespace BoardManagement::StandIns {

/// A scene with a database of all that is in data/Items.
inline constexpr std::string_view kDatabase = R"(
- name: Database
  components:
    - RuntimeDatabase:
        folders: [Items]
        m_NullSprite: icons/unknown
        m_GoldSprite: icons/gold
        m_DiamondSprite: icons/diamond
        m_EnergySprite: icons/energy
        m_ExperienceSprite: icons/experience
        m_FreeSprite: icons/free
        m_RewardedSprite: icons/rewarded)";

using BoardManagement::ChainYaml;

// The channel goes in through the constructor, because OnCreate already subscribes with it. The
// cast is valid since AddComponent hands back the very component it was given.
inline Ref<BoardSlot> AddSlot(int channel = Channel::kBoard) {
    return static_cast<BoardSlot&>(SceneNode::Create("Slot").AddComponent(std::make_unique<BoardSlot>(channel)));
}

/// A component with these roles, whose tag follows from its class's name.
template <class... Roles>
class Playing : public ItemComponent, public Roles... {
public:
    std::string_view GetTypeName() const override {
        // Built on first use and not in a constructor, where typeid would still name the base and
        // not the final class. For Locked it gives "StandIns.Locked, GameLogic". The returned view
        // points into this component and must not outlive it.
        if (m_Tag.empty()) m_Tag = fmt::format("StandIns.{}, GameLogic", SimpleClassName(typeid(*this)));
        return m_Tag;
    }

private:
    mutable std::string m_Tag;
};

struct Hidden : Playing<IHidden> {};
struct Locked : Playing<ILocked> {};
struct Booster : Playing<IUnorderableBooster> {};
struct FixedSource : Playing<IItemSource> {};

// Has no role; it exists to answer the base class's questions differently, above all to be left
// out of an item's record.
struct Bubble : Playing<> {
    bool CanBeSerialized() const override { return false; }
    bool CanBeSold() const override { return false; }
    bool NeedsContinuousDescriptionUpdate() const override { return true; }
};

struct Icon : Playing<IItemIcon> {
    static void Describe(TypeInfo<Icon>& type) { type.Field("icon", &Icon::icon); }
    Ref<Sprite> GetIcon() const override { return icon; }

    Ref<Sprite> icon;
};

struct Collectable : Playing<ICollectable> {
    static void Describe(TypeInfo<Collectable>& type) { type.Field("resourceType", &Collectable::resourceType); }
    ResourceType GetResourceType() const override { return resourceType; }

    ResourceType resourceType = ResourceType::None;
};

/// Saves its drop table, and a count as its state.
struct Source : Playing<IDropTable> {
    // These names are for the YAML content. The JSON record is written and read by hand below, so
    // a new field that should be saved needs an entry in both places.
    static void Describe(TypeInfo<Source>& type) {
        type.Field("spawnCount", &Source::spawnCount);
        type.Field("items", &Source::items);
    }

    const std::vector<WeightedItem>& DropTable() const override { return items; }

    // Adds members to an object that the caller has already opened and tagged with its type. Their
    // order is part of the expected text in the record test.
    void Serialize(JsonWriter& writer) const override {
        writer.Member("spawnCount", spawnCount);
        writer.Name("items");
        writer.BeginArray();
        for (const WeightedItem& entry : items) JsonSerialization::WriteObject(writer, entry);
        writer.EndArray();
    }

    // A member that is absent leaves the field as it is, so a source without a spawnCount in its
    // record keeps 0.
    void Deserialize(const JsonValue& object) override {
        object.ReadMember("spawnCount", spawnCount);
        JsonSerialization::ReadMember(object, "items", items);
    }

    int spawnCount = 0;
    std::vector<WeightedItem> items;
};

// A component missing from this list cannot be named in content or in a record's type tag.
inline void Register(TypeRegistry& types) {
    types.Add<BoardSlot, Hidden, Locked, Booster, FixedSource, Bubble, Icon, Collectable, Source>();
}

}  // namespace BoardManagement::StandIns
