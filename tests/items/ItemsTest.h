#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "events/EventsTest.h"
#include "items/ItemTypes.h"
#include "items/StandIns.h"
#include "items/instance/ItemManager.h"

namespace BoardManagement {

/// A running engine with a database of three teas (ids 101 to 103), two buns (201, 202), and a pot (301) that drops the
/// first of each.
class ItemsTest : public EventsTest {
protected:
    ItemsTest()
        : EventsTest([](TypeRegistry& types) {
              RegisterItemTypes(types);
              StandIns::Register(types);
          }) {
        WriteContent("data/Items/Tea.yaml", StandIns::ChainYaml("Tea", 1, 3));
        WriteContent("data/Items/Bun.yaml", StandIns::ChainYaml("Bun", 2, 2));
        WriteContent("data/Items/Pot.yaml", StandIns::ChainYaml("Pot", 3, 1, R"(, Source: {spawnCount: 5, items: [
            Items/Tea/Tea1, {weight: 0.5, item: {template: Items/Bun/Bun1, m_InstanceComponents: [Locked]}}]})"));
    }

    void SetUp() override { AddScene(StandIns::kDatabase); }

    /// "Tea2" is Items/Tea/Tea2.
    static Ref<ItemTemplate> Template(std::string_view name) {
        return Resources::Load<ItemTemplate>(fmt::format("Items/{}/{}", name.substr(0, name.size() - 1), name));
    }

    /// A live item on a new slot of the main board.
    static std::shared_ptr<ItemInstance> Place(std::string_view name) {
        return ItemManager::CreateItem(StandIns::AddSlot(), Template(name));
    }

    /// The names of the components' classes, with blanks between.
    static std::string ClassesOf(const IComponentOwner& owner) {
        std::vector<std::string> names;
        for (const auto& component : owner.Components()) {
            const auto& each = *component;
            names.push_back(SimpleClassName(typeid(each)));
        }
        return fmt::format("{}", fmt::join(names, " "));
    }
};

}  // namespace BoardManagement
