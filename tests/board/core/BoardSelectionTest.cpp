/*
 * Taps slots and sends board events on a three by three board, then checks which slot
 * BoardSelectionManager holds and which selections it lets through. The listener added in SetUp
 * sits behind the manager at Normal priority, so a repeat that the manager stops leaves no line in
 * m_Heard. The later tests turn from taps to the manager's other duties: following an item after a
 * board action, answering permission requests for a slot, and dropping the selection when the
 * scene changes.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "board/BoardTest.h"
#include "board/core/BoardSelectionManager.h"
#include "events/records/SceneEvents.h"

namespace BoardManagement {
namespace {

using SceneManagement::SceneChangeRequestEvent;
using SceneManagement::SceneId;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down each selection that gets past the manager: the slot, and "!" for a tap.
class BoardSelectionTest : public BoardTest {
protected:
    /// The board draws nothing here, so the spring reports that its energy indicator has no picture.
    ~BoardSelectionTest() override { m_Log.Take(LogLevel::Exception, "graphic not successful"); }

    BoardSelectionTest() {
        WriteContent("data/Items/Tea.yaml", ChainYaml("Tea", 1, 3));
        WriteContent("data/Items/Spring.yaml",
                     ChainYaml("Spring", 2, 1, ", RechargeableSource: {items: [Items/Tea/Tea1]}"));
    }

    void SetUp() override {
        AddBoard(3, 3, "\n- {name: Selection, components: [BoardSelectionManager]}");
        Listen<SelectSlotEvent>(
            [this](SelectSlotEvent& evt) {
                // A tap on slot 4 gives "4!", a selection that the board makes itself gives "4",
                // and an event without a slot gives "none".
                m_Heard.push_back(evt.slot ? fmt::format("{}{}", evt.slot->GetIndex(), evt.isExplicit ? "!" : "")
                                           : std::string("none"));
            },
            Priority::Normal, Channel::kBoard);
    }

    static BoardSelectionManager& Selection() { return Get<BoardSelectionManager>("Selection"); }
    // Gives -1 when nothing is selected, which no slot index can be.
    static int Selected() { return Selection().SelectedSlot() ? Selection().SelectedSlot()->GetIndex() : -1; }
    void TapSlot(int index) { Tap(fmt::format("Screen/Board/Slot{}", index)); }

    std::vector<std::string> m_Heard;
};

TEST_F(BoardSelectionTest, TheFirstTapOnASourceSelectsItAndTheSecondUsesIt) {
    Place("Spring1", 4);
    TapSlot(4);
    EXPECT_EQ(Selected(), 4);
    EXPECT_EQ(Grid().GetEmptySlot(), Slot(0)) << "nothing has been dropped";

    TapSlot(4);
    // Two items are the spring and the one tea that it dropped on the second tap.
    EXPECT_EQ(std::ranges::count_if(Grid().GetSlots(), [](auto slot) { return slot->HasItem(); }), 2);
    EXPECT_EQ(Selected(), 4);
    EXPECT_THAT(m_Heard, ElementsAre("4!")) << "the second tap and the spawn only repeat the selection";
}

TEST_F(BoardSelectionTest, ARepeatGetsNoFurtherUnlessTheItemOnTheSlotHasChanged) {
    TapSlot(0);
    TapSlot(0);
    // The second tap on the empty slot 0 is a repeat and is held back. The tea changes what stands
    // there, so the third tap counts as a new selection and "0!" is heard again.
    Place("Tea1", 0);
    TapSlot(0);
    TapSlot(1);
    EXPECT_THAT(m_Heard, ElementsAre("0!", "0!", "1!"));
}

TEST_F(BoardSelectionTest, IsHeldOnlyOnceAfterBeingSwitchedOffAndOn) {
    Selection().SetEnabled(false);
    Selection().SetEnabled(true);
    TapSlot(0);
    // Two different slots are tapped, so neither tap is a repeat and both have to be heard once.
    TapSlot(1);
    EXPECT_THAT(m_Heard, ElementsAre("0!", "1!"));
}

TEST_F(BoardSelectionTest, FollowsTheItemAfterEachBoardAction) {
    PointerEvent pointer;
    // The cases run in this order on one board and build on each other: the move brings the tea of
    // slot 0 to slot 5, where the swap needs it, and the destroy case needs the tea of slot 2
    // still in place.
    const std::tuple<const char*, std::function<void()>, int> cases[] = {
        {"move", [] { MoveEvent::Get(Slot(0), Slot(5)).SendGlobal(Channel::kBoard); }, 5},
        {"swap", [] { SwapEvent::Get(Slot(5), Slot(1)).SendGlobal(Channel::kBoard); }, 1},
        {"merge", [] { MergeEvent::Get(Slot(2), Slot(3)).SendGlobal(Channel::kBoard); }, 3},
        {"drag", [&pointer] { BeginDragEvent::Get(Slot(6), pointer).SendGlobal(Channel::kBoard); }, 6},
        {"spawn", [] { SourceSpawnEvent::Get(Slot(7), Slot(8), nullptr).SendGlobal(Channel::kBoard); }, 7},
        {"destroy", [] { ItemManager::DestroyItem(Slot(2)->GetItem()); }, 2},
        {"claim", [] { RewardClaimedEvent::Get(Place("Tea3", 4)).SendGlobal(Channel::kBoard); }, 4},
    };
    for (const int slot : {0, 1, 2}) Place("Tea1", slot);
    for (const auto& [what, action, selected] : cases) {
        // Slot 8 is the expected answer of no case, so selecting it first makes the action's own
        // selection a change that gets past the manager.
        TapSlot(8);
        m_Heard.clear();
        action();
        EXPECT_EQ(Selected(), selected) << what;
        // The number comes without "!", since the board and not a tap made the selection.
        EXPECT_THAT(m_Heard, ElementsAre(std::to_string(selected))) << what;
    }
}

TEST_F(BoardSelectionTest, GrantsSpawnsAndCollectingOnlyToTheSelectedSlot) {
    TapSlot(4);
    const auto spawnFrom = [](int slot) {
        return SourceSpawnPermissionEvent::Get(Slot(slot)).SendGlobal(Channel::kBoard);
    };
    // A refused spawn is consumed, which keeps it from the listeners further on, so no target slot
    // is filled in.
    EXPECT_TRUE(spawnFrom(3)->IsConsumed());
    EXPECT_FALSE(spawnFrom(3)->targetSlot) << "the grid was not asked";
    EXPECT_EQ(spawnFrom(4)->result, EventResult::Success);

    const auto collect = [](int slot) {
        return CollectablePermissionEvent::Get(Slot(slot)).SendGlobal(Channel::kBoard);
    };
    // Collecting is refused differently from spawning: the result says Canceled, but the event
    // stays unconsumed and travels on.
    EXPECT_EQ(collect(3)->result, EventResult::Canceled);
    EXPECT_FALSE(collect(3)->IsConsumed());
    EXPECT_EQ(collect(4)->result, EventResult::Success);

    EXPECT_FALSE(CheckSelectedEvent::Get(Slot(3)).SendGlobal(Channel::kBoard)->isSelected);
    EXPECT_TRUE(CheckSelectedEvent::Get(Slot(4)).SendGlobal(Channel::kBoard)->isSelected);
}

TEST_F(BoardSelectionTest, OnlyASceneChangeThatHappensClearsIt) {
    EventResult answer = EventResult::Canceled;
    // The listener reads answer when the request arrives, so the same request can first be refused
    // and later granted. The selection has to depend on that result and not on the request alone.
    Listen<SceneChangeRequestEvent>([&](SceneChangeRequestEvent& evt) { evt.result = answer; });
    TapSlot(4);
    m_Heard.clear();

    SceneChangeRequestEvent::Get(SceneId::Shop).SendGlobal();
    EXPECT_EQ(Selected(), 4);
    EXPECT_THAT(m_Heard, IsEmpty());

    answer = EventResult::Success;
    SceneChangeRequestEvent::Get(SceneId::Shop).SendGlobal();
    EXPECT_EQ(Selected(), -1);
    EXPECT_THAT(m_Heard, ElementsAre("none"));
}

}  // namespace
}  // namespace BoardManagement
