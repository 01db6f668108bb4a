/*
 * Checks how an item with an AutoDrop component drops tea into the empty cells around it without
 * being tapped, and how it then cools down, refills or is skipped for a price. A test puts a
 * dropper on the board with Place or Load, lets its delayed attempts come due with Frames, and
 * runs its cooldown down with Pass. It then reads the result from the slots and from the records
 * the base fixture keeps, such as m_Spawned and m_Spent. The two fixtures at the end change
 * nothing but the board's size, to pin down how neighbours are numbered.
 */
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "board/sources/AutoDrop.h"
#include "board/sources/SourcesTest.h"

namespace BoardManagement {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A board of the game's shape, 7 x 9, with a churn that drops three teas and refills in two minutes, and one that
/// drops eight.
class BoardAutoDropTest : public SourcesTest {
protected:
    // In milliseconds, and tied to Churn1's cooldownTime of 2 minutes in the content below: 2 x
    // 60,000. The two have to change together.
    static constexpr int64_t kCooldown = 120'000;
    /// The first look at the board after a load or a creation.
    static constexpr int kFirstAttempt = 100;
    // Frames from a change in a neighbouring cell to the attempt it causes. Running one frame less
    // shows that nothing drops early.
    static constexpr int kAfterAChange = 5;

    // GoogleTest constructs the fixture before it calls SetUp, so the board's size and the churns
    // are already in place when setup runs. The parameters let the derived fixtures reuse the same
    // churns on boards of other shapes.
    explicit BoardAutoDropTest(int width = 7, int height = 9) {
        m_BoardWidth = width;
        m_BoardHeight = height;
        WriteContent("data/Items/Churn.yaml", R"(
- {name: Chain, ItemChain: {id: 9, visibleName: Churn}}
- {name: Churn1, ItemTemplate: {id: 901, visibleName: Churn, m_Components: [
    ChainMember: {chain: Items/Churn/Chain, level: 1}, AutoDrop: {capacity: 3, cooldownTime: 2, items: [Items/Tea/Tea1]}]}}
- {name: Churn2, ItemTemplate: {id: 902, visibleName: Big Churn, m_Components: [
    ChainMember: {chain: Items/Churn/Chain, level: 2}, AutoDrop: {capacity: 8, items: [Items/Tea/Tea1]}]}}
)");
    }

    static std::shared_ptr<AutoDrop> DropperOf(int slot) { return Slot(slot)->GetItem()->GetComponent<AutoDrop>(); }

    /// The record of an empty Churn1 whose cooldown has this much left, counted from `executedAt`.
    static std::string Empty(int64_t remainingTime, int64_t executedAt = kNow) {
        // Doubled braces are fmt's escape for literal ones, so just the two single pairs take
        // values. They are filled in the record's order, executedAt first, which is the reverse of
        // this function's parameters.
        return fmt::format(
            R"({{"m_TemplateId":901,"m_InstanceComponents":[{{"$type":"BoardManagement.Components.AutoDrop, GameLogic",)"
            R"("currentCapacity":0,"counter":{{"executedAt":{},"isActive":true,"remainingTime":{}}}}}]}})",
            executedAt, remainingTime);
    }

    /// The slots that hold anything but the one given.
    static std::set<int> Filled(int except) {
        // Being a set, the result says which slots were filled but not in which order.
        std::set<int> filled;
        for (int slot = 0; slot < static_cast<int>(Grid().GetSlots().size()); ++slot) {
            if (slot != except && Slot(slot)->HasItem()) filled.insert(slot);
        }
        return filled;
    }

    static void Clear(const std::vector<int>& slots) {
        for (const int slot : slots) ItemManager::DestroyItem(Slot(slot)->GetItem());
    }

    // The slot must hold an item, as its pointer is used unchecked.
    static std::vector<std::string> Labels(int slot) {
        std::vector<SlotAction> actions;
        Slot(slot)->GetItem()->GetItemActions(actions);
        std::vector<std::string> labels;
        labels.reserve(actions.size());
        for (const SlotAction& action : actions) labels.push_back(action.Name);
        return labels;
    }
};

TEST_F(BoardAutoDropTest, ItDropsIntoEachEmptyNeighbourOnceTheBoardHasSettled) {
    // With rows of seven, slot 24 is row 3, column 3. Its neighbours are 16 to 18 in the row
    // before, 23 and 25 beside it, and 30 to 32 in the row after. Cells at an edge have fewer, and
    // no drop wraps round to the far side.
    const struct {
        const char* where;
        int slot;
        std::set<int> neighbours;
    } cases[] = {
        {"corner", 0, {1, 7, 8}},
        {"edge", 3, {2, 4, 9, 10, 11}},
        {"inside", 24, {16, 17, 18, 23, 25, 30, 31, 32}},
        {"top corner", 62, {54, 55, 61}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.where);
        Place("Churn2", each.slot);
        // Stopping one frame short pins the delay exactly: still nothing after 99 frames,
        // everything at the 100th.
        Frames(kFirstAttempt - 1);
        EXPECT_THAT(Filled(each.slot), IsEmpty());
        Frames(1);
        EXPECT_EQ(Filled(each.slot), each.neighbours);
        // Churn2 holds eight, so the corner with three neighbours keeps five items and shakes,
        // while the inside cell gives away all eight and stands still.
        EXPECT_EQ(DropperOf(each.slot)->IsShaking(), each.neighbours.size() < 8) << "with items left and no room";
        Clear({each.slot});
        Clear(std::vector<int>(each.neighbours.begin(), each.neighbours.end()));
    }
}

TEST_F(BoardAutoDropTest, ItDropsItsCapacityInNeighbourOrderThenRefillsAfterItsCooldown) {
    std::vector<float> rings;
    Listen<CreateTimerEvent>([&](auto& evt) { rings.push_back(evt.percentage); }, {}, Channel::kBoard);
    Place("Churn1", 3);
    Frames(kFirstAttempt);
    // The drop order is 4, 2, 10, which the set sorts. A capacity of three runs out before 9 and
    // 11 get their turn.
    EXPECT_EQ(Filled(3), (std::set<int>{2, 4, 10})) << "right, left, the next row: the first three";
    EXPECT_THAT(m_Spawned, ElementsAre("Tea 1", "Tea 1", "Tea 1"));
    const auto dropper = DropperOf(3);
    EXPECT_FALSE(dropper->IsActive());
    EXPECT_FALSE(dropper->IsShaking());
    // Exactly one timer ring is asked for, a full one, at the moment the last item drops and the
    // cooldown starts.
    EXPECT_THAT(rings, ElementsAre(1.0F));
    EXPECT_FALSE(Slot(3)->Background()->Enabled());
    std::string text;
    EXPECT_FALSE(Slot(3)->GetDescriptionText(text)) << "the dropper asks to be refreshed as a whole, not by its text";
    EXPECT_EQ(text, "Level 1. Drops items to empty neighbor slots!\nNext drop in: <sprite name=TIMER> <u>00:02:00</u>");

    // Freed neighbours normally cause an attempt after a few frames. Here it must find an empty
    // dropper and do nothing.
    Clear({2, 4, 10});
    Frames(kAfterAChange);
    EXPECT_THAT(Filled(3), IsEmpty()) << "nothing until it is full again";
    // 119,000 of the 120,000 milliseconds go by, so the cooldown is one second short and the cells
    // must still be free.
    Pass(kCooldown - 1000);
    EXPECT_THAT(Filled(3), IsEmpty());
    Pass(1000);
    EXPECT_EQ(Filled(3), (std::set<int>{2, 4, 10}));
    EXPECT_TRUE(dropper->Counter().IsActive()) << "the refill used it up, and the next cooldown runs";
    EXPECT_EQ(dropper->Counter().RemainingTime(), kCooldown);
}

TEST_F(BoardAutoDropTest, WithoutRoomItShakesAndDropsAFewFramesAfterANeighbourLeaves) {
    // These three are all the neighbours of the corner, so the first attempt finds no room and the
    // dropper keeps its three items.
    for (const int slot : {1, 7, 8}) Place("Tea3", slot);
    Place("Churn1", 0);
    Frames(kFirstAttempt);
    EXPECT_TRUE(DropperOf(0)->IsShaking());
    EXPECT_TRUE(Slot(0)->Background()->Enabled());

    Clear({7});
    Frames(kAfterAChange - 1);
    EXPECT_EQ(At(7), ".");
    Frames(1);
    EXPECT_EQ(At(7), "Tea 1");
    EXPECT_TRUE(DropperOf(0)->IsShaking()) << "two are left";

    Clear({1, 8});
    Frames(kAfterAChange);
    EXPECT_EQ(At(1), "Tea 1");
    EXPECT_EQ(At(8), "Tea 1");
    EXPECT_FALSE(DropperOf(0)->IsShaking()) << "empty";
    EXPECT_TRUE(ContainerOf(Slot(0)->GetItem())->Rotation() == Quat()) << "and upright again";

    // An attempt that comes due after the dropper has gone does nothing.
    DropperOf(0)->currentCapacity = 1;
    // The capacity was just raised to one so that the dropper would have something to give. If
    // slot 1 stays empty, it is because the dropper is gone and not because it had run out.
    Clear({1});
    Clear({0});
    Frames(kAfterAChange);
    EXPECT_EQ(Filled(0), (std::set<int>{7, 8}));
}

TEST_F(BoardAutoDropTest, InASwapItWaitsUntilBothItemsStand) {
    std::vector<std::pair<int, std::shared_ptr<ItemInstance>>> drops;
    Listen<SourceSpawnEvent>([&](auto& evt) { drops.emplace_back(evt.targetSlot->GetIndex(), evt.spawnedInstance); },
                             {}, Channel::kBoard);
    for (const int slot : {1, 7, 8}) Place("Tea3", slot);
    Place("Churn1", 0);
    Frames(kFirstAttempt);

    // The dropper moves to slot 1, whose neighbours are 0, 2, 7, 8 and 9. Tea stands on 0, 7 and 8
    // after the swap, so 2 and 9 are free and take two of its three items.
    SwapEvent::Get(Slot(1), Slot(0)).SendGlobal(Channel::kBoard);
    Frames(kAfterAChange);
    EXPECT_EQ(At(0), "Tea 3");
    EXPECT_EQ(At(1), "Churn");
    ASSERT_EQ(drops.size(), 2U);
    // A drop made halfway through the swap could land in a cell that the other item is about to
    // take. Comparing each spawned instance with what stands there now would reveal that.
    for (const auto& [slot, item] : drops) EXPECT_EQ(Slot(slot)->GetItem(), item) << "overwritten at " << slot;
}

TEST_F(BoardAutoDropTest, AnEmptyDropperFillsWhileTheGameIsClosed) {
    // The cooldown of 120,000 ms was started 121,000 ms ago, so it ran out a second before the
    // load.
    Load(Empty(kCooldown, kNow - kCooldown - 1000), 24);
    EXPECT_THAT(Filled(24), IsEmpty());
    Frames(3);
    EXPECT_EQ(Filled(24).size(), 3U) << "at once, without waiting for the first look";
}

TEST_F(BoardAutoDropTest, TheSkipCostsADiamondForEachStartedFiveMinutesAndOnlyWhileItIsEmpty) {
    const struct {
        int64_t left;
        const char* label;
    } cases[] = {{1000, "SKIP 1"}, {299'000, "SKIP 1"}, {300'000, "SKIP 2"}, {599'000, "SKIP 2"}, {600'000, "SKIP 3"}};
    // The price is the whole number of five-minute spans left, plus one: 299,000 / 300,000 gives 0
    // and costs 1, while exactly 300,000 gives 1 and costs 2.
    for (const auto& each : cases) {
        Load(Empty(each.left), 24);
        EXPECT_THAT(Labels(24), ElementsAre(each.label)) << each.left;
        Clear({24});
    }

    int recharged = 0;
    Listen<SourceRechargedEvent>([&](auto&) { ++recharged; });
    Load(Empty(300'000), 24);
    std::vector<SlotAction> actions;
    Slot(24)->GetItem()->GetItemActions(actions);
    // The refused payment is recorded as well, which is why m_Spent holds two equal entries below
    // although the dropper was recharged once.
    m_Pays = false;
    actions.at(0).Action();
    EXPECT_THAT(Filled(24), IsEmpty()) << "not paid";
    m_Pays = true;
    actions.at(0).Action();
    EXPECT_EQ(Filled(24).size(), 3U);
    EXPECT_EQ(recharged, 1);
    EXPECT_THAT(m_Spent, ElementsAre("4 2", "4 2"));

    Clear({24});
    Place("Churn2", 24);
    EXPECT_THAT(Labels(24), IsEmpty()) << "a full one has nothing to skip";
    // This action was taken from the dropper that has since been destroyed, so it must not charge
    // for the one now in its slot.
    actions.at(0).Action();
    EXPECT_EQ(m_Spent.size(), 2U) << "a button left from before charges nothing";
}

/// A board wider than the game's.
class BoardWideAutoDropTest : public BoardAutoDropTest {
protected:
    BoardWideAutoDropTest() : BoardAutoDropTest(8) {}
};

TEST_F(BoardWideAutoDropTest, NeighboursAreCountedAsOnABoardSevenWide) {
    // As the seventh cell of the second row of seven.
    Place("Churn2", 7);
    Frames(kFirstAttempt);
    // Slot 7 ends the first row of this board, but divided by seven it is row 1, column 0. That
    // gives 8 to the right, 0 and 1 in the row before, 14 and 15 in the row after, and nothing to
    // the left.
    EXPECT_EQ(Filled(7), (std::set<int>{0, 1, 8, 14, 15}));
}

/// A board smaller than the game's.
class BoardSmallAutoDropTest : public BoardAutoDropTest {
protected:
    BoardSmallAutoDropTest() : BoardAutoDropTest(3, 3) {}
};

TEST_F(BoardSmallAutoDropTest, NeighboursBeyondTheBoardAreLeftOutAndTheDropperStays) {
    // The last cell of three rows of three counts as the second cell of the second row of seven, whose neighbours to
    // the right and above lie past the board.
    Place("Churn2", 8);
    Frames(kFirstAttempt);
    // Counted in sevens, slot 8 is row 1, column 1, with neighbours 0, 1, 2, 7, 9, 14, 15 and 16.
    // The board ends at slot 8, so the last four are skipped and four drops remain.
    EXPECT_EQ(Filled(8), (std::set<int>{0, 1, 2, 7}));
    EXPECT_EQ(At(8), "Big Churn");
    EXPECT_TRUE(DropperOf(8)->IsShaking()) << "four of its eight are left";
}

}  // namespace
}  // namespace BoardManagement
