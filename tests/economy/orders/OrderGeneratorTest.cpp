/*
 * Checks which orders the generator makes from the item sources on a board, and in what sequence.
 * The fixture adds sources to the teas and cakes of its base; a test lays items on the board and
 * calls the helper, which runs the generator, checks what the made orders have in common and hands
 * back their item names. Expected lists run from the estimate nearest the target to the farthest.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "economy/orders/OrderGenerator.h"
#include "economy/orders/OrdersTest.h"
#include "events/settings/GlobalSettings.h"

namespace Orders::Procedural {
namespace {

using BoardManagement::ItemManager;
using testing::ElementsAreArray;

/// Sources of teas and cakes: "Pot1" drops Tea1 at weight 0.5, "Pot2" drops Pot1 at 0.5 and Cake2, "Pot3" drops Tea1,
/// Tea2 at 0.25 and coins, which are collectables. "Loop1" and "Loop2" drop each other.
class OrderGeneratorTest : public OrdersTest {
protected:
    static constexpr int kBoardWidth = 3;
    // Above the longest expected list, which has six names, so that a result is cut short just
    // where a case sets a lower maximum.
    static constexpr int kMany = 10;

    /// The board draws nothing here, so the energy indicators of its sources report that they have no picture.
    ~OrderGeneratorTest() override { m_Log.Take(LogLevel::Exception, "graphic not successful"); }

    OrderGeneratorTest() {
        WriteContent("data/Items/Coin.yaml",
                     BoardManagement::ChainYaml("Coin", 4, 2, ", Collectable: {resourceType: Gold, amount: 5}"));
        // An entry without a weight counts as 1: Tea1 is estimated at 1 / 1 = 1 from Pot3, but at
        // 1 / 0.5 = 2 from Pot1.
        WriteContent("data/Items/Pot.yaml", R"(
- {name: Chain, ItemChain: {id: 3, visibleName: Pot}}
- {name: Pot1, ItemTemplate: {id: 301, visibleName: Pot 1, m_Components: [ChainMember: {chain: Items/Pot/Chain, level: 1},
   RechargeableSource: {items: [{weight: 0.5, item: Items/Tea/Tea1}]}]}}
- {name: Pot2, ItemTemplate: {id: 302, visibleName: Pot 2, m_Components: [ChainMember: {chain: Items/Pot/Chain, level: 2},
   RechargeableSource: {items: [{weight: 0.5, item: Items/Pot/Pot1}, Items/Cake/Cake2]}]}}
- {name: Pot3, ItemTemplate: {id: 303, visibleName: Pot 3, m_Components: [ChainMember: {chain: Items/Pot/Chain, level: 3},
   RechargeableSource: {items: [Items/Tea/Tea1, {weight: 0.25, item: Items/Tea/Tea2}, Items/Coin/Coin1]}]}}
)");
        // The two sources form a cycle, so a search through inner sources must not keep
        // re-entering them. Tea1 in Loop2 gives it something to order.
        WriteContent("data/Items/Loop.yaml", R"(
- {name: Chain, ItemChain: {id: 5, visibleName: Loop}}
- {name: Loop1, ItemTemplate: {id: 501, visibleName: Loop 1, m_Components: [ChainMember: {chain: Items/Loop/Chain, level: 1},
   RechargeableSource: {items: [Items/Loop/Loop2]}]}}
- {name: Loop2, ItemTemplate: {id: 502, visibleName: Loop 2, m_Components: [ChainMember: {chain: Items/Loop/Chain, level: 2},
   RechargeableSource: {items: [Items/Loop/Loop1, Items/Tea/Tea1]}]}}
)");
    }

    static std::vector<std::string> Generated(const std::vector<std::shared_ptr<Order>>& ignore, int maxCount,
                                              float target) {
        std::vector<std::string> names;
        for (const auto& order : OrderGenerator::Generate(Grid().GetSlots(), ignore, maxCount, target)) {
            EXPECT_EQ(order->items.size(), 1);
            EXPECT_EQ(order->items[0]->count, 1);
            EXPECT_EQ(order->rewardGold, OrderGenerator::kRewardGold);
            EXPECT_FALSE(order->rewardItem || order->checkpoint || order->levelPrerequisite != -1);
            names.push_back(order->items[0]->itemTemplate->visibleName);
        }
        return names;
    }
};

// From Pot1, Tea1 costs 2 and each level doubles that. Against 10.98 the distances are 8.98, 6.98,
// 2.98 and 5.02, hence Tea 3, Tea 4, Tea 2, Tea 1.
TEST_F(OrderGeneratorTest, AsksForTheKindsNearestTheTarget) {
    AddBoard(kBoardWidth, 1);
    // The index of the designed list at the first generation when that list is empty.
    const float noNumber = GlobalSettings::Get().OrderGeneratorBaseEnergy +
                           std::pow(-1.0F, GlobalSettings::Get().OrderGeneratorIndexExponent);
    // Pot3 gives Tea 2 an estimate of 2 through Tea1 and of 4 as a direct drop; the larger counts,
    // which puts it nearest to 4.5. A NaN target makes every distance NaN, which no comparison can
    // rank, so the teas are expected by rising level.
    const struct {
        const char* what;
        std::vector<const char*> board;
        std::vector<std::vector<std::string_view>> ignore;
        int maxCount;
        float target;
        std::vector<std::string> expected;
    } cases[] = {
        {"estimates 2, 4, 8 and 16", {"Pot1"}, {}, kMany, 10.98F, {"Tea 3", "Tea 4", "Tea 2", "Tea 1"}},
        {"the best first", {"Pot1"}, {}, 2, 10.98F, {"Tea 3", "Tea 4"}},
        {"no source", {"Tea1", "Cake1"}, {}, kMany, 10.98F, {}},
        {"kinds already asked for", {"Pot1"}, {{"Cake1", "Tea3"}, {"Tea1"}}, kMany, 10.98F, {"Tea 4", "Tea 2"}},
        {"an inner source adds 2, and no source is ordered",
         {"Pot2"},
         {},
         kMany,
         5,
         {"Tea 1", "Tea 2", "Cake 3", "Cake 2", "Tea 3", "Tea 4"}},
        {"the larger of two estimates, and no collectable",
         {"Pot3"},
         {},
         kMany,
         4.5F,
         {"Tea 2", "Tea 1", "Tea 3", "Tea 4"}},
        {"no number for a target", {"Pot1", "Pot3"}, {}, kMany, noNumber, {"Tea 1", "Tea 2", "Tea 3", "Tea 4"}},
        {"drops that lead back", {"Loop1"}, {}, kMany, 1, {"Tea 1", "Tea 2", "Tea 3", "Tea 4"}},
    };
    for (const auto& c : cases) {
        for (size_t slot = 0; slot < c.board.size(); ++slot) Place(c.board[slot], static_cast<int>(slot));
        std::vector<std::shared_ptr<Order>> ignore;
        for (const auto& names : c.ignore) ignore.push_back(MakeOrder(names));
        EXPECT_THAT(Generated(ignore, c.maxCount, c.target), ElementsAreArray(c.expected)) << c.what;
        // One board serves all cases. A source left standing would add its drops to the next case.
        for (const Ref<BoardSlot>& slot : Grid().GetSlots()) {
            if (slot->HasItem()) ItemManager::DestroyItem(slot->GetItem());
        }
    }
}

TEST_F(OrderGeneratorTest, CanCountOnlyTheSourcesOnTheBoard) {
    WriteContent("data/Settings/GlobalSettings.yaml", "GlobalSettings: {UseInnerSourcesForOrderGeneration: false}");
    AddBoard(kBoardWidth, 1);
    Place("Pot2", 0);
    // With a target of 0 the cheapest comes first: Cake 2 at 1, Cake 3 at 2. No tea appears,
    // because Pot1 is just a drop of Pot2 and does not stand on the board itself.
    EXPECT_THAT(Generated({}, kMany, 0), ElementsAreArray({"Cake 2", "Cake 3"}));
}

}  // namespace
}  // namespace Orders::Procedural
