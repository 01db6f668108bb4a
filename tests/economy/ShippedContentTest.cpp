#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "economy/EconomyTest.h"
#include "economy/levels/LevelData.h"
#include "economy/orders/Order.h"
#include "engine/content/Resources.h"
#include "items/instance/ItemInstance.h"

namespace Orders {
namespace {

using LevelProgression::LevelData;
using LevelProgression::LevelDataCollection;

/// The content as it ships: a player is new during the first launch only, so each list for new players must agree with
/// the one for existing players, or the second launch would change what the player is asked for, or their level.
class ShippedContentTest : public Testing::EconomyTest<> {
protected:
    static constexpr size_t kLevels = 30;
    static constexpr size_t kLeastDesignedOrders = 100;
    /// So many orders stand in the queue when the board first shows.
    static constexpr size_t kFirstQueue = 5;
    static constexpr int kBubbleLevel = 7;
    /// The first orders want an espresso or better, which takes the second merge.
    static constexpr int kFirstReadyLevel = 3;

    void SetUp() override {
        UseGameContent();
        AddScene("- {name: Database, blueprint: shell/database}");
    }
};

TEST_F(ShippedContentTest, TheLevelTablesAgreeAndPayOnEveryLevel) {
    const auto newPlayers = Resources::Load<LevelDataCollection>("Levels/NewPlayers");
    const auto existingPlayers = Resources::Load<LevelDataCollection>("Levels/ExistingPlayers");
    ASSERT_EQ(newPlayers->levels.size(), kLevels);
    ASSERT_EQ(existingPlayers->levels.size(), kLevels);
    for (size_t row = 0; row < kLevels; ++row) {
        const LevelData& level = newPlayers->levels[row];
        EXPECT_EQ(JsonSerialization::Serialize(level), JsonSerialization::Serialize(existingPlayers->levels[row]))
            << "level " << row + 1;
        EXPECT_FALSE(level.itemRewards.empty()) << "level " << row + 1;
        for (const auto& reward : level.itemRewards) EXPECT_TRUE(reward && reward->Template()) << "level " << row + 1;
    }
}

TEST_F(ShippedContentTest, TheOrderListsAgreeAndSaveTheBigAsksForCheckpoints) {
    const auto fresh = Resources::Load<OrderContainer>("Orders/NewPlayers");
    const auto existing = Resources::Load<OrderContainer>("Orders/ExistingPlayers");
    ASSERT_GE(fresh->orders.size(), kLeastDesignedOrders);
    ASSERT_EQ(fresh->Count(), existing->Count());

    for (size_t i = 0; i < fresh->orders.size(); ++i) {
        const Order& order = *fresh->orders[i];
        const Order& other = *existing->orders[i];
        SCOPED_TRACE(fmt::format("order {}: {}", i + 1, order.ToString()));
        EXPECT_EQ(JsonSerialization::Serialize(order), JsonSerialization::Serialize(other));
        EXPECT_EQ(order.loopStart, other.loopStart);
        EXPECT_EQ(order.loopEnd, other.loopEnd);
        ASSERT_TRUE(order.IsValid());

        // What each order asks for, and whether the player can have it by then, is for check-content.
        int top = 0;
        for (const auto& line : order.items) top = std::max(top, line->itemTemplate->Level());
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
