/*
 * Feeds small hand-made orders and sources to the order analysis and compares the results with
 * numbers worked out beforehand. The fixture writes a chain of makers into the content, and Maker
 * hands out the sources inside those templates, so no maker has to stand on a board. Orders and
 * sources are parallel lists: the outer index picks the order, the inner one the item that it asks
 * for. Spares carry over from one order to the next, so the sequence of the orders is part of the
 * expected numbers.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "board/sources/Source.h"
#include "economy/design/OrderAnalysis.h"
#include "economy/orders/OrdersTest.h"
#include "engine/content/Resources.h"

namespace DesignAnalysis {
namespace {

using BoardManagement::Source;
using Orders::Order;

/// Three makers of teas and cakes: "Mill" drops Cake1 at weight 1 and Tea1 at 3, "Pot" only Tea1, "Kettle" Tea2 and
/// Cake1 at 1 each. "Urn" is a level of their chain too high for its first-level items to be counted.
class OrderAnalysisTest : public Orders::OrdersTest {
protected:
    OrderAnalysisTest() {
        WriteContent("data/Items/Maker.yaml", R"(
- {name: Chain, ItemChain: {id: 9, visibleName: Maker}}
- {name: Mill, ItemTemplate: {id: 901, visibleName: Mill, m_Components: [ChainMember: {chain: Items/Maker/Chain, level: 1},
   RechargeableSource: {items: [Items/Cake/Cake1, {weight: 3, item: Items/Tea/Tea1}]}]}}
- {name: Pot, ItemTemplate: {id: 902, visibleName: Pot, m_Components: [ChainMember: {chain: Items/Maker/Chain, level: 2},
   RechargeableSource: {items: [Items/Tea/Tea1]}]}}
- {name: Kettle, ItemTemplate: {id: 903, visibleName: Kettle, m_Components: [ChainMember: {chain: Items/Maker/Chain, level: 3},
   RechargeableSource: {items: [Items/Tea/Tea2, Items/Cake/Cake1]}]}}
- {name: Urn, ItemTemplate: {id: 940, visibleName: Urn, m_Components: [ChainMember: {chain: Items/Maker/Chain, level: 40}]}}
)");
        AddBoard(1, 1);
    }

    // Takes the source from the template itself, not from an item on the board. The name must be
    // that of a maker with a source, which Urn has not.
    static std::shared_ptr<Source> Maker(std::string_view name) {
        return Engine::Resources::Load<BoardManagement::ItemTemplate>(fmt::format("Items/Maker/{}", name))
            ->GetComponent<Source>();
    }
};

TEST_F(OrderAnalysisTest, CountsFirstLevelItemsAndTheSparesThatEarlierOrdersLeave) {
    const std::vector<std::shared_ptr<Order>> orders{MakeOrder({"Cake2"}), MakeOrder({"Tea3"}),
                                                     MakeOrder({"Tea3", "Cake1"}), MakeOrder({"Tea1", "Tea2"})};
    // The third order pairs its Cake1 with Pot, which drops no cake; that is the case with chance
    // 0.
    const std::vector<OrderAnalysis::Sources> sources{
        {Maker("Mill")}, {Maker("Pot")}, {Maker("Pot"), Maker("Pot")}, {Maker("Pot"), Maker("Kettle")}};
    const std::vector<OrderAnalysisResult> analysis = OrderAnalysis::AnalyzeOrders(orders, sources);
    ASSERT_EQ(analysis.size(), 4);

    // The second order needs four first-level teas for its Tea3 but inherits 1.5 from the first,
    // so 2.5 are left to find, rounded up to 3. No spare teas remain after that, and the third
    // order counts all 4 again.
    const struct {
        size_t order, line;
        std::string_view root;
        int count, historyAwareCount;
        float chance, energy;
    } expected[] = {
        // Making two cakes leaves 2 / 1 x 3 / 4 = 1.5 teas behind.
        {0, 0, "Cake1", 2, 2, 0.25F, 1},
        {1, 0, "Tea1", 4, 3, 1, 1},
        {2, 0, "Tea1", 4, 4, 1, 1},
        // Never a cake: it would take for ever, and leaves nothing behind for the next order.
        {2, 1, "Cake1", 1, 1, 0, INFINITY},
        {3, 0, "Tea1", 1, 1, 1, 1},
        // A second-level tea is worth two first-level ones.
        {3, 1, "Tea1", 2, 2, 2.0F / 3, 0.5F},
    };
    for (const auto& each : expected) {
        SCOPED_TRACE(testing::Message() << "order " << each.order << ", line " << each.line);
        // Stops the test here if a result is missing, since the next line indexes into the list.
        ASSERT_EQ(analysis[each.order].results.size(), orders[each.order]->items.size());
        const OrderItemAnalysisResult& line = analysis[each.order].results[each.line];
        EXPECT_EQ(line.rootItem->visibleName, each.root == "Tea1" ? "Tea 1" : "Cake 1");
        EXPECT_EQ(line.count, each.count);
        EXPECT_EQ(line.historyAwareCount, each.historyAwareCount);
        EXPECT_FLOAT_EQ(line.chance, each.chance);
        EXPECT_FLOAT_EQ(line.energy, each.energy);
    }
}

TEST_F(OrderAnalysisTest, GivesNothingWithoutSourcesAndThrowsForAMissingOne) {
    const std::vector<std::shared_ptr<Order>> orders{MakeOrder({"Tea1", "Tea2"})};
    EXPECT_TRUE(OrderAnalysis::AnalyzeOrders(orders, {}).empty());
    const std::vector<OrderAnalysis::Sources> tooFew{{Maker("Pot")}};
    // Two items are asked for and one source is given: the list of sources may be wholly empty,
    // but not short.
    EXPECT_THROW(OrderAnalysis::AnalyzeOrders(orders, tooFew), std::out_of_range);
    const std::vector<OrderAnalysis::Sources> withAGap{{Maker("Pot"), nullptr}};
    EXPECT_THROW(OrderAnalysis::AnalyzeOrders(orders, withAGap), std::invalid_argument);
    const std::vector<std::shared_ptr<Order>> noOrder{nullptr};
    EXPECT_THROW(OrderAnalysis::AnalyzeOrders(noOrder, tooFew), std::invalid_argument);
}

TEST_F(OrderAnalysisTest, CountsAtMostAsManyFirstLevelItemsAsAnIntHolds) {
    const std::shared_ptr<Order> order = MakeOrder({});
    order->items.push_back(std::make_shared<Orders::OrderItem>());
    order->items.back()->itemTemplate = Engine::Resources::Load<BoardManagement::ItemTemplate>("Items/Maker/Urn");
    const std::vector<OrderAnalysis::Sources> sources{{Maker("Pot")}};
    const std::vector<OrderAnalysisResult> analysis = OrderAnalysis::AnalyzeOrders(std::span(&order, 1), sources);
    ASSERT_EQ(analysis.at(0).results.size(), 1);
    // The root is the first level of the chain that the asked item belongs to, although the given
    // source, Pot, never drops a Mill.
    EXPECT_EQ(analysis[0].results[0].rootItem->visibleName, "Mill");
    // Each level doubles the count, so level 40 takes 2^39 first-level items, far beyond the 2^31
    // - 1 of a 32-bit int. The count has to stop at the limit and not wrap round.
    EXPECT_EQ(analysis[0].results[0].count, std::numeric_limits<int>::max());
    EXPECT_EQ(analysis[0].results[0].historyAwareCount, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace DesignAnalysis
