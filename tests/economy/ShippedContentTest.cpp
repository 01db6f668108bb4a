#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "economy/EconomyTest.h"
#include "economy/levels/LevelData.h"
#include "economy/orders/Order.h"
#include "engine/content/Resources.h"
#include "events/saving/SerializationContext.h"
#include "items/database/RuntimeDatabase.h"
#include "items/instance/ItemInstance.h"
#include "items/saves/InitialSave.h"

namespace Orders {
namespace {

using AssetManagement::RuntimeDatabase;
using BoardManagement::ItemInstance;
using BoardManagement::ItemTemplate;
using LevelProgression::LevelData;
using LevelProgression::LevelDataCollection;

/// What a player can have by some level. What a source drops comes without end, and so does all that it merges into;
/// what is only given, on the starting board or by a level-up, comes in its numbers, and merges two into one.
class Supply {
public:
    void Give(const Ref<ItemTemplate>& item, int count = 1) { m_Given[item->id] += count; }

    /// Works out what merging and the sources make of what was given.
    void Settle() {
        RuntimeDatabase& database = *RuntimeDatabase::Instance();
        for (bool grew = true; grew;) {
            grew = false;
            for (const auto& chain : database.GetItemChains()) {
                const auto* members = database.GetItemsOfChain(chain);
                if (!members) continue;
                std::vector<Ref<ItemTemplate>> levels(*members);
                std::ranges::sort(levels, {}, &ItemTemplate::Level);
                int made = 0;
                bool endless = false;
                for (const Ref<ItemTemplate>& member : levels) {
                    endless = endless || m_Endless.contains(member->id);
                    made = made / 2 + m_Given[member->id];
                    m_Made[member->id] = made;
                    if (endless) grew = m_Endless.insert(member->id).second || grew;
                    if (!endless && made == 0) continue;
                    if (const auto* drops = database.GetItemsOfSource(member)) {
                        for (const Ref<ItemTemplate>& drop : *drops) grew = m_Endless.insert(drop->id).second || grew;
                    }
                }
            }
        }
    }

    bool Has(const Ref<ItemTemplate>& item, int count) const {
        if (m_Endless.contains(item->id)) return true;
        const auto made = m_Made.find(item->id);
        return made != m_Made.end() && made->second >= count;
    }

private:
    std::map<int, int> m_Given;
    std::map<int, int> m_Made;
    std::set<int> m_Endless;
};

/// The content as it ships: a player is new during the first launch only, so each list for new players must agree with
/// the one for existing players, or the second launch would change what the player is asked for, or their level.
class ShippedContentTest : public Testing::EconomyTest<> {
protected:
    static constexpr size_t kLevels = 30;
    static constexpr size_t kLeastDesignedOrders = 100;
    /// So many orders stand in the queue when the board first shows.
    static constexpr size_t kFirstQueue = 5;
    static constexpr int kBoardSlots = 7 * 9;
    static constexpr int kBubbleLevel = 7;
    /// The first orders want an espresso or better, which takes the second merge.
    static constexpr int kFirstReadyLevel = 3;

    void SetUp() override {
        UseGameContent();
        AddScene("- {name: Database, blueprint: shell/database}");
    }

    static Ref<ItemTemplate> Original(const ItemInstance& item) {
        return RuntimeDatabase::Instance()->GetItemTemplate(item.Template()->id);
    }

    /// Everything a player can have on reaching each level, by level: the starting board, and the rewards of every
    /// level left before it.
    static std::map<int, Supply> SupplyByLevel(const LevelDataCollection& table) {
        Supply supply;
        const SerializationContext& save = SerializationContext::Default();
        for (int slot = 0; slot < kBoardSlots; ++slot) {
            const std::string record = save.GetString(BoardManagement::SlotKey("board", slot), "");
            if (record.empty()) continue;
            supply.Give(Original(*JsonSerialization::Deserialize<std::shared_ptr<ItemInstance>>(record)));
        }
        std::map<int, Supply> byLevel;
        for (int level = 1; level <= static_cast<int>(table.levels.size()) + 1; ++level) {
            if (level > 1) {
                for (const auto& reward : table.levels[level - 2].itemRewards) supply.Give(Original(*reward));
            }
            byLevel[level] = supply;
            byLevel[level].Settle();
        }
        return byLevel;
    }
};

TEST_F(ShippedContentTest, TheLevelTablesAgreeRiseAndPayOnEveryLevel) {
    const auto newPlayers = Resources::Load<LevelDataCollection>("Levels/NewPlayers");
    const auto existingPlayers = Resources::Load<LevelDataCollection>("Levels/ExistingPlayers");
    ASSERT_EQ(newPlayers->levels.size(), kLevels);
    ASSERT_EQ(existingPlayers->levels.size(), kLevels);
    for (size_t row = 0; row < kLevels; ++row) {
        const LevelData& level = newPlayers->levels[row];
        EXPECT_EQ(JsonSerialization::Serialize(level), JsonSerialization::Serialize(existingPlayers->levels[row]))
            << "level " << row + 1;
        if (row > 0) {
            EXPECT_GT(level.experienceRequirement, newPlayers->levels[row - 1].experienceRequirement) << row;
        }
        EXPECT_FALSE(level.itemRewards.empty()) << "level " << row + 1;
        for (const auto& reward : level.itemRewards) EXPECT_TRUE(reward && reward->Template()) << "level " << row + 1;
    }
}

TEST_F(ShippedContentTest, TheOrderListsAgreeAndAskOnlyForWhatThePlayerCanHaveByThen) {
    const auto fresh = Resources::Load<OrderContainer>("Orders/NewPlayers");
    const auto existing = Resources::Load<OrderContainer>("Orders/ExistingPlayers");
    ASSERT_GE(fresh->orders.size(), kLeastDesignedOrders);
    ASSERT_EQ(fresh->Count(), existing->Count());
    const std::map<int, Supply> supplies = SupplyByLevel(*Resources::Load<LevelDataCollection>("Levels/NewPlayers"));

    for (size_t i = 0; i < fresh->orders.size(); ++i) {
        const Order& order = *fresh->orders[i];
        const Order& other = *existing->orders[i];
        SCOPED_TRACE(fmt::format("order {}: {}", i + 1, order.ToString()));
        EXPECT_EQ(JsonSerialization::Serialize(order), JsonSerialization::Serialize(other));
        EXPECT_EQ(order.loopStart, other.loopStart);
        EXPECT_EQ(order.loopEnd, other.loopEnd);
        ASSERT_TRUE(order.IsValid());

        std::set<int> templates;
        int top = 0;
        for (const auto& line : order.items) {
            EXPECT_TRUE(templates.insert(line->itemTemplate->id).second) << "asks twice for " << line->itemTemplate->id;
            EXPECT_GE(line->count, 1);
            top = std::max(top, line->itemTemplate->Level());
            const int level = std::max(order.levelPrerequisite, 1);
            ASSERT_TRUE(supplies.contains(level)) << "no player reaches level " << level;
            EXPECT_TRUE(supplies.at(level).Has(line->itemTemplate, line->count))
                << line->itemTemplate->visibleName << " cannot be had by level " << level;
        }
        if (order.checkpoint) {
            EXPECT_GE(top, kBubbleLevel) << "a checkpoint brings bubbles";
        }

        // The first merges and the first source's beans make sacks, and come with hints of their own: an order ready
        // before the second merge would point at its card while the source's hint wants the board.
        if (i < kFirstQueue) {
            EXPECT_GE(top, kFirstReadyLevel) << "ready before the second merge";
        }
    }
}

}  // namespace
}  // namespace Orders
