#include <vector>

#include <gmock/gmock.h>

#include "board/graphics/BoardGraphicsTest.h"
#include "board/helpers/BoardStatusChecker.h"
#include "board/helpers/IOrderQueue.h"
#include "board/sources/RechargeableSource.h"

namespace BoardManagement::Helpers {
namespace {

/// Stands in for the order queue: a checkpoint order and the designed orders still to come.
struct QueueStandIn final : IOrderQueue {
    std::vector<Ref<ItemTemplate>> CheckPointOrderItems() const override { return checkpoint; }
    std::vector<std::vector<Ref<ItemTemplate>>> NextOrdersItems(int amount) const override {
        // Gives at most the amount asked for, and all orders if there are fewer, so a large amount
        // does not run past the end.
        return {next.begin(), next.begin() + std::min<ptrdiff_t>(amount, std::ssize(next))};
    }

    std::vector<Ref<ItemTemplate>> checkpoint;
    std::vector<std::vector<Ref<ItemTemplate>>> next;
};

/// Teas up to level 8, and "Kettle1", a rechargeable source of 20 that drops Tea1 at weight 0.25.
class BoardStatusCheckerTest : public BoardGraphicsTest {
protected:
    BoardStatusCheckerTest() {
        // Replaces the three teas that the base constructor wrote, since the checks need levels
        // above 6.
        WriteContent("data/Items/Tea.yaml", ChainYaml("Tea", 1, 8));
        WriteContent("data/Items/Kettle.yaml", R"(
- {name: Chain, ItemChain: {id: 2, visibleName: Kettle}}
- {name: Kettle1, ItemTemplate: {id: 201, visibleName: Kettle 1, m_Components: [
   ChainMember: {chain: Items/Kettle/Chain, level: 1},
   RechargeableSource: {spawnCount: 20, items: [{weight: 0.25, item: Items/Tea/Tea1}, Items/Tea/Tea2]}]}}
)");
    }

    void SetUp() override {
        BoardGraphicsTest::SetUp();
        IOrderQueue::SetCurrent(&m_Queue);
    }
    // The queue is a member of the fixture, so the global pointer must be cleared before it dies.
    void TearDown() override { IOrderQueue::SetCurrent(nullptr); }

    QueueStandIn m_Queue;
};

TEST_F(BoardStatusCheckerTest, TheLastKindAboveLevelSixOfTheCheckpointOrderBubbles) {
    Ref<ItemTemplate> found;
    EXPECT_FALSE(BoardStatusChecker::CheckCheckpointOrderForBubbleItem(found));
    // Tea5 is too low. Tea8 and Tea7 both qualify, and the later one wins although its level is
    // lower.
    m_Queue.checkpoint = {Template("Tea5"), Template("Tea8"), Template("Tea7")};
    EXPECT_TRUE(BoardStatusChecker::CheckCheckpointOrderForBubbleItem(found));
    EXPECT_EQ(found, Template("Tea7"));
    m_Queue.checkpoint = {Template("Tea6")};
    EXPECT_FALSE(BoardStatusChecker::CheckCheckpointOrderForBubbleItem(found));
    // A failed check also clears what the call before had found.
    EXPECT_EQ(found, nullptr);
}

TEST_F(BoardStatusCheckerTest, TellsTheLevelThatMoreItemsWouldReach) {
    EXPECT_EQ(BoardStatusChecker::ChainMaxLevelMergeWith(Template("Tea4"), 1), -1);
    Place("Tea3", 0);
    Place("Tea3", 1);
    // The two Tea3 make one Tea4, which merges with the one more that is asked about into a Tea5.
    EXPECT_EQ(BoardStatusChecker::ChainMaxLevelMergeWith(Template("Tea4"), 1), 5);
    EXPECT_EQ(BoardStatusChecker::ChainMaxLevelMergeWith(Template("Tea1"), 1), 0);
    Place("Kettle1", 2);
    // The kettle drops Tea1, but belongs to another chain and does not change the answer.
    EXPECT_EQ(BoardStatusChecker::ChainMaxLevelMergeWith(Template("Tea1"), 1), 0);
}

TEST_F(BoardStatusCheckerTest, CountsTheLinesOfTheComingOrdersThatAskForAnItem) {
    m_Queue.next = {{Template("Tea1"), Template("Tea2")}, {Template("Tea1")}, {Template("Tea3")}};
    const struct {
        int checkCount;
        // Lines are counted, not orders: the first order has one for Tea1 and the second another.
        // The third has none, so looking 20 ahead still gives 2.
        int expected;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {20, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(BoardStatusChecker::GetRequestCountOfItemInNextOrders(Template("Tea1"), c.checkCount), c.expected)
            << c.checkCount;
    }
    m_Queue.next.clear();
    EXPECT_EQ(BoardStatusChecker::GetRequestCountOfItemInNextOrders(Template("Tea1"), 20), 0);
}

TEST_F(BoardStatusCheckerTest, ExpectsWhatTheRechargeableSourcesOnTheBoardGive) {
    // -1 is for an item that no source drops. Tea1 has a source, but none stands on the board yet,
    // so it gives 0.
    EXPECT_EQ(BoardStatusChecker::CheckMaxCreatableCountOfItem(Template("Tea3")), -1);
    EXPECT_EQ(BoardStatusChecker::CheckMaxCreatableCountOfItem(Template("Tea1")), 0);
    Place("Kettle1", 0);
    // 20 spawns at a weight of 0.25 make 5.
    EXPECT_EQ(BoardStatusChecker::CheckMaxCreatableCountOfItem(Template("Tea1")), 5);
}

}  // namespace
}  // namespace BoardManagement::Helpers
