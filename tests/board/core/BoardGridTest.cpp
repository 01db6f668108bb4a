/*
 * Checks that the slots and items of a 3 x 3 grid agree on where each item stands, how a free slot
 * is granted, what a merge onto a locked item uncovers and when a slot shows its background. Slots
 * are numbered 0 to 8, row by row from the bottom left. The tests place items and send events
 * straight to the board channel, with no drag involved, then read the answer from the returned
 * event, the slots or the grid.
 */
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "board/BoardTest.h"
#include "board/components/Hidden.h"
#include "board/core/Board.h"
#include "board/sources/RechargeableSource.h"
#include "events/settings/GlobalSettings.h"

namespace BoardManagement {
namespace {

using testing::ElementsAre;

class BoardGridTest : public BoardTest {
protected:
    /// The board draws nothing here, so the covers of its items report that they have no picture.
    ~BoardGridTest() override { m_Log.Take(LogLevel::Exception, "graphic not successful"); }

    BoardGridTest() {
        // So that the well can run dry: its capacity does not come back at once.
        WriteContent("data/Settings/GlobalSettings.yaml", "GlobalSettings: {InstantRechargeEnabled: false}");
        // Written in the constructor, so that the items exist as content before SetUp adds the
        // board.
        WriteContent("data/Items/Tea.yaml", ChainYaml("Tea", 1, 3));
        WriteContent("data/Items/Well.yaml",
                     ChainYaml("Well", 2, 1, ", RechargeableSource: {items: [Items/Tea/Tea1]}"));
    }

    void SetUp() override { AddBoard(3, 3); }

    /// The names on the slots, row by row from slot 0.
    static std::string Picture() {
        std::string picture;
        // Every third slot closes a row with a bar. Tea 2 on slot 1 and Tea 1 on slot 5 give ".
        // Tea 2 .|. . Tea 1|. . .|".
        for (int i = 0; i < 9; ++i) picture += At(i) + (i % 3 == 2 ? "|" : " ");
        return picture;
    }
};

TEST_F(BoardGridTest, PlacesCreatedItemsAndClearsDestroyedOnes) {
    const auto tea = Place("Tea1", 4);
    EXPECT_EQ(Slot(4)->GetItem(), tea);
    EXPECT_EQ(tea->GetSlot(), Slot(4));
    EXPECT_EQ(Grid().GetSlot(tea), Slot(4));

    // Locked on purpose: destroying the item has to release the lock as well, or the slot would
    // stay closed with nothing on it.
    Slot(4)->SetLocked(true);
    ItemManager::DestroyItem(tea);
    EXPECT_FALSE(Slot(4)->HasItem());
    EXPECT_FALSE(Slot(4)->IsLocked());
    EXPECT_TRUE(tea->IsDestroyed());
}

TEST_F(BoardGridTest, MovesAndSwapsTellEachItemItsNewSlot) {
    const auto one = Place("Tea1", 0);
    const auto two = Place("Tea2", 1);

    MoveEvent::Get(Slot(0), Slot(5)).SendGlobal(Channel::kBoard);
    EXPECT_EQ(Picture(), ". Tea 2 .|. . Tea 1|. . .|");
    // The picture is read from the slots alone, so the item's own idea of its slot is checked
    // separately.
    EXPECT_EQ(one->GetSlot(), Slot(5));

    SwapEvent::Get(Slot(5), Slot(1)).SendGlobal(Channel::kBoard);
    EXPECT_EQ(Picture(), ". Tea 1 .|. . Tea 2|. . .|");
    EXPECT_EQ(one->GetSlot(), Slot(1));
    EXPECT_EQ(two->GetSlot(), Slot(5));
}

TEST_F(BoardGridTest, FindsTheNearestFreeSlot) {
    // Only slots 4 and 7 stay free.
    for (const int slot : {0, 1, 2, 3, 5, 6, 8}) Place("Tea1", slot);

    const auto around = [](int origin) {
        const auto request = RequestEmptySlotEvent::Get(Slot(origin)).SendGlobal(Channel::kBoard);
        EXPECT_EQ(request->result, EventResult::Success);
        return request->emptySlot->GetIndex();
    };
    // The origin counts as well, at distance zero, if it is free.
    EXPECT_EQ(around(4), 4);
    // From slot 3 the free slots 4 and 7 lie one and two steps away.
    EXPECT_EQ(around(3), 4);
    Place("Tea1", 4);
    EXPECT_EQ(around(0), 7);

    // Without an origin any free slot would do. Slot 7 is the only one left, so the expected
    // answer does not hang on the order of the search.
    const auto first = RequestEmptySlotEvent::Get(nullptr).SendGlobal(Channel::kBoard);
    EXPECT_EQ(first->emptySlot, Slot(7));
}

TEST_F(BoardGridTest, ChoosesAnewBetweenSlotsAtTheSameDistance) {
    for (const int slot : {0, 2, 3, 4, 5, 6, 8}) Place("Tea1", slot);
    std::set<int> found;
    // Slots 1 and 7 both lie one step from slot 4. With an even choice, 30 draws would miss one of
    // them about once in 500 million runs.
    for (int i = 0; i < 30; ++i) found.insert(Grid().GetEmptySlotAround(Slot(4))->GetIndex());
    EXPECT_EQ(found, (std::set<int>{1, 7}));
}

TEST_F(BoardGridTest, AFullBoardGrantsNothing) {
    for (int slot = 0; slot < 9; ++slot) Place("Tea1", slot);

    const auto request = RequestEmptySlotEvent::Get(Slot(4)).SendGlobal(Channel::kBoard);
    EXPECT_EQ(request->result, EventResult::Canceled);
    EXPECT_FALSE(request->emptySlot);

    bool heard = false;
    // At Low this listener comes after the grid. Its silence shows that the grid ends the request
    // on a full board instead of passing it on.
    Listen<SourceSpawnPermissionEvent>([&](auto&) { heard = true; }, Priority::Low, Channel::kBoard);
    const auto spawn = SourceSpawnPermissionEvent::Get(Slot(4)).SendGlobal(Channel::kBoard);
    EXPECT_NE(spawn->result, EventResult::Success);
    EXPECT_FALSE(heard);
}

TEST_F(BoardGridTest, GrantsASpawnTheSlotNearestTheSource) {
    // The source's own slot 4 is taken, so the grant has to go elsewhere, and slot 5 beside it is
    // the only free one.
    for (const int slot : {0, 1, 2, 3, 4, 6, 7, 8}) Place("Tea1", slot);
    const auto spawn = SourceSpawnPermissionEvent::Get(Slot(4)).SendGlobal(Channel::kBoard);
    EXPECT_EQ(spawn->result, EventResult::Success);
    EXPECT_EQ(spawn->targetSlot, Slot(5));
}

TEST_F(BoardGridTest, AMergeOntoALockedItemUncoversItsOrthogonalNeighbours) {
    // Slot 0 is the bottom-left corner; its neighbours are 1 and 3, its diagonal 4.
    for (const int slot : {1, 3, 4}) Place("Tea1", slot)->AddComponent<Hidden>();
    Place("Tea2", 0);
    std::vector<int> stored;
    Listen<ForceSerializeBoardSlotEvent>([&](auto& evt) { stored.push_back(evt.slot->GetIndex()); }, Priority::Normal,
                                         Channel::kBoard);

    // Nothing merges here, and slot 2 is even empty. The event only tells the grid that a merge
    // onto slot 0 took place, and without wasLocked that uncovers nothing.
    MergeEvent::Get(Slot(2), Slot(0)).SendGlobal(Channel::kBoard);
    EXPECT_TRUE(stored.empty()) << "the target was not locked";

    auto merge = MergeEvent::Get(Slot(2), Slot(0));
    merge->wasLocked = true;
    merge.SendGlobal(Channel::kBoard);
    // Each uncovered slot asks to be stored, so that the change is saved. Slot 4 touches slot 0
    // only at a corner and keeps its cover.
    EXPECT_THAT(stored, ElementsAre(1, 3));
    EXPECT_FALSE(Slot(1)->GetItem()->IsHidden());
    EXPECT_FALSE(Slot(3)->GetItem()->IsHidden());
    EXPECT_TRUE(Slot(4)->GetItem()->IsHidden());
}

TEST_F(BoardGridTest, AnUncoveredProducerShowsItsColour) {
    const auto covered = ItemManager::InstantiateFromTemplate(Template("Well1"));
    // Hidden before it reaches the board, so the background starts out disabled and only the
    // uncovering can enable it.
    covered->AddComponent<Hidden>();
    ItemManager::CreateItem(Slot(1), covered);
    Place("Tea2", 0);
    ASSERT_FALSE(Slot(1)->Background()->Enabled());

    auto merge = MergeEvent::Get(Slot(2), Slot(0));
    merge->wasLocked = true;
    merge.SendGlobal(Channel::kBoard);
    EXPECT_TRUE(Slot(1)->Background()->Enabled());
}

TEST_F(BoardGridTest, AnswersItsOwnListOfSlots) {
    // The addresses are compared, so an equal copy of the list would fail.
    EXPECT_EQ(&Board::Slots(), &Grid().GetSlots());
    EXPECT_EQ(Board::Slots().size(), 9U);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(Slot(i)->GetIndex(), i);
        EXPECT_EQ(Slot(i)->EventChannel(), Channel::kBoard);
    }
    // The column comes first: column 2 in row 1 is 1 * 3 + 2 = 5. Row 3 lies outside a board whose
    // rows are 0 to 2.
    EXPECT_EQ(Grid().GetSlot(2, 1), Slot(5));
    EXPECT_THROW(Grid().GetSlot(0, 3), std::out_of_range);
}

TEST_F(BoardGridTest, MeasuresTheSlotsOnceTheirLayoutHasSettled) {
    Step(3);
    EXPECT_EQ(BoardSlot::Size(), Vec2(BoardGridManager::kSlotSize));
    EXPECT_FLOAT_EQ(BoardSlot::WorldSize(), kSlotPixels);
}

TEST_F(BoardGridTest, ShowsTheProducersColourOnlyWhileTheSourceProduces) {
    const Ref<Image> background = Slot(4)->Background();
    const auto well = Place("Well1", 4);
    EXPECT_TRUE(background->Enabled());
    EXPECT_EQ(background->GetColor(), GlobalSettings::Get().EnergySlotBackgroundColor);

    MoveEvent::Get(Slot(4), Slot(7)).SendGlobal(Channel::kBoard);
    EXPECT_FALSE(background->Enabled()) << "the source has gone";
    EXPECT_TRUE(Slot(7)->Background()->Enabled());

    // The source stays on slot 7 and only loses its capacity, so the slot has to follow the
    // source's state and not just the coming and going of items.
    well->GetComponent<RechargeableSource>()->Deplete();
    EXPECT_FALSE(Slot(7)->Background()->Enabled()) << "the source has run dry";

    Place("Tea1", 5);
    EXPECT_FALSE(Slot(5)->Background()->Enabled());

    const auto covered = ItemManager::InstantiateFromTemplate(Template("Well1"));
    covered->AddComponent<Hidden>();
    ItemManager::CreateItem(Slot(6), covered);
    EXPECT_FALSE(Slot(6)->Background()->Enabled());
}

TEST_F(BoardGridTest, ReportsEachSourceThatIsPlaced) {
    Place("Well1", 0);
    Place("Tea1", 1);
    Place("Well1", 2);
    // The plain Tea1 between the two wells adds no message.
    EXPECT_EQ(m_Log.Take(Engine::LogLevel::Message, "src_well"), 2);
}

TEST_F(BoardGridTest, ADestroyedItemOffTheGridIsLoggedAndChangesNothing) {
    Place("Tea1", 0);
    const auto stray = ItemManager::CreateItem(Slot(1), Template("Tea2"));
    // Emptying the slot by hand leaves an item that no slot of the grid holds any more, which is
    // the state that DestroyItem then meets.
    Slot(1)->SetItem(nullptr);
    ItemManager::DestroyItem(stray);
    EXPECT_EQ(m_Log.Take(Engine::LogLevel::Exception, "Slot of destroyed instance was null."), 1);
    EXPECT_EQ(At(0), "Tea 1");
}

}  // namespace
}  // namespace BoardManagement
