/*
 * Checks what a merge does to the board, to the saved count and to the rest of the game, including
 * gifts, milestones and requests for an interstitial. Most tests skip the drag and send a
 * successful MergeEvent on the board channel, which the merge manager answers by replacing the
 * items and sending the event on to the whole game. The last fixture runs the full path instead,
 * from a drag to the selection and the save.
 */
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "board/BoardTest.h"
#include "board/components/Locked.h"
#include "board/core/BoardSelectionManager.h"
#include "board/core/BoardSerializationManager.h"
#include "board/merge/BoardMergeManager.h"
#include "events/accessors/Level.h"
#include "events/records/AdEvents.h"
#include "events/saving/SerializationContext.h"

namespace BoardManagement {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A main board with its merge manager, which gives a gift for merges of a high level, and a hint that is done with.
/// Rocks give no experience, and pots are of the teapot chain.
class BoardMergeTest : public BoardTest {
protected:
    /// The board draws nothing here, so the padlocks of its items report that they have no picture.
    ~BoardMergeTest() override { m_Log.Take(LogLevel::Exception, "graphic not successful"); }

    BoardMergeTest() {
        WriteContent("data/Items/Tea.yaml", ChainYaml("Tea", 1, 6));
        std::string rocks = ChainYaml("Rock", 2, 6);
        // The 18 is the length of the text searched for. If ChainYaml worded it otherwise, find
        // would return npos and replace would throw, so the fixture would fail at once instead of
        // giving rocks experience.
        rocks.replace(rocks.find("visibleName: Rock}"), 18, "visibleName: Rock, givesExperience: false}");
        WriteContent("data/Items/Rock.yaml", rocks);
        WriteContent("data/Items/Gift.yaml", ChainYaml("Gift", 3, 1));
        // The manager counts teapots by chain id and not by name, so these pots take its constant.
        WriteContent("data/Items/Pot.yaml", ChainYaml("Pot", BoardMergeManager::kTeapotChainId, 2));
    }

    void SetUp() override {
        AddBoard(3, 3,
                 "\n- {name: Merges, components: [BoardMergeManager: {m_HighLevelRewardItem: Items/Gift/Gift1}]}");
        SerializationContext::Default().SetBool("merge_tutorial_shown", true);
        SetLevel(1);
        // Without a channel this listens game-wide, so m_Merged holds the merges that the manager
        // has passed on and not those sent to the board.
        Listen<MergeEvent>([this](MergeEvent& evt) { m_Merged.push_back(evt.level); });
    }

    static void SetLevel(int level) { LevelProgression::Level::Variable()->SetValue(level); }

    /// As the drop resolution sends a merge that the items have agreed to.
    static Pooled<MergeEvent> Merge(int from, int to) {
        // The event is handed back after it was sent, so that a test can read the result that the
        // manager left in it.
        auto merge = MergeEvent::Get(Slot(from), Slot(to));
        merge->result = EventResult::Success;
        return std::move(merge).SendGlobal(Channel::kBoard);
    }

    static std::shared_ptr<ItemInstance> PlaceLocked(std::string_view name, int slot) {
        const auto prototype = ItemManager::InstantiateFromTemplate(Template(name));
        // The lock goes onto the prototype so that the item is created with it.
        prototype->AddComponent<Locked>();
        return ItemManager::CreateItem(Slot(slot), prototype);
    }

    static void ClearBoard() {
        for (const Ref<BoardSlot>& slot : Grid().GetSlots()) {
            if (slot->HasItem()) ItemManager::DestroyItem(slot->GetItem());
        }
    }

    static BoardMergeManager& Manager() { return Get<BoardMergeManager>("Merges"); }

    static std::string Picture() {
        std::string picture;
        // Rows end in "|" and an empty slot shows as ".", so a lone Tea3 in the middle reads ". .
        // .|. Tea 3 .|. . .|".
        for (int i = 0; i < 9; ++i) picture += At(i) + (i % 3 == 2 ? "|" : " ");
        return picture;
    }

    /// The levels of the merges that the whole game has heard of.
    std::vector<int> m_Merged;
};

TEST_F(BoardMergeTest, TwoItemsBecomeOneOfTheNextLevelOnTheTargetAndTheWholeGameHears) {
    std::vector<std::string> heard;
    // The board listeners for destroyed and created items run at Critical priority, while the one
    // for merges runs at VeryLow, after the manager has done its work. The order of the entries
    // therefore shows the order of the steps.
    Listen<DestroyInstanceEvent>([&](auto& evt) { heard.push_back(fmt::format("gone {}", evt.slot->GetIndex())); },
                                 Priority::Critical, Channel::kBoard);
    Listen<CreateInstanceEvent>([&](auto& evt) { heard.push_back(fmt::format("new {}", evt.slot->GetIndex())); },
                                Priority::Critical, Channel::kBoard);
    Listen<MergeEvent>([&](auto& evt) { heard.push_back(fmt::format("game {} {}", evt.level, evt.wasLocked)); });
    Listen<MergeEvent>([&](auto& evt) { heard.push_back(fmt::format("board {}", evt.wasLocked)); }, Priority::VeryLow,
                       Channel::kBoard);

    for (const bool locked : {false, true}) {
        Place("Tea2", 0);
        locked ? PlaceLocked("Tea2", 4) : Place("Tea2", 4);
        // Placing the two items has already sent events of its own, which must not count.
        heard.clear();

        EXPECT_EQ(Merge(0, 4)->result, EventResult::Success);
        EXPECT_EQ(Picture(), ". . .|. Tea 3 .|. . .|");
        EXPECT_FALSE(Slot(4)->GetItem()->IsLocked());
        // The game hears of the merge before the late board listener does, as the manager sends it
        // on while it handles the board's event. The level is that of the merged items, 2, and not
        // that of the new one, and the former lock of the target is still reported although the
        // new item has none.
        EXPECT_THAT(heard, ElementsAre("gone 0", "gone 4", "new 4", fmt::format("game 2 {}", locked),
                                       fmt::format("board {}", locked)));
        ItemManager::DestroyItem(Slot(4)->GetItem());
    }
}

TEST_F(BoardMergeTest, AMergeThatCannotBeMadeChangesNothingAndNoOneElseHearsOfIt) {
    bool heard = false;
    // At VeryLow this listener comes after the manager, so it stays silent if the manager consumes
    // the event.
    Listen<MergeEvent>([&](auto&) { heard = true; }, Priority::VeryLow, Channel::kBoard);
    Place("Tea6", 0);
    Place("Tea6", 1);
    Place("Tea1", 2);

    const auto top = Merge(0, 1);
    EXPECT_EQ(top->result, EventResult::Canceled);
    EXPECT_TRUE(top->IsConsumed());
    EXPECT_EQ(m_Log.Take(Engine::LogLevel::Message, "No next level available for Tea 6"), 1);
    EXPECT_EQ(Merge(3, 2)->result, EventResult::Canceled) << "from an empty slot";
    EXPECT_EQ(Merge(2, 2)->result, EventResult::Canceled) << "onto itself";
    EXPECT_FALSE(heard);

    // This event is sent without being marked as successful, so the manager logs an exception and
    // leaves board and count alone.
    MergeEvent::Get(Slot(0), Slot(1)).SendGlobal(Channel::kBoard);
    EXPECT_EQ(m_Log.Take(Engine::LogLevel::Exception, "Merge manager should not receive non successful merge event"),
              1);
    EXPECT_THAT(m_Merged, IsEmpty());
    EXPECT_EQ(Picture(), "Tea 6 Tea 6 Tea 1|. . .|. . .|");
    EXPECT_EQ(Manager().AllTimeMergeCount(), 0);
}

TEST_F(BoardMergeTest, CountsEveryMergeAndReportsEachMilestoneOnce) {
    // Each number is the count before the merge: from 4 the merge makes 5 and reaches a milestone,
    // while from 5 it makes 6 and reaches none.
    const std::tuple<int, const char*> cases[] = {
        {4, "merge_milestone_5"}, {5, nullptr}, {9, "merge_milestone_10"}, {99'999, "merge_milestone_100000"}};
    for (const auto& [before, milestone] : cases) {
        SerializationContext::Default().SetInt("all_time_merge_count", before);
        Place("Tea1", 0);
        Place("Tea1", 1);
        Merge(0, 1);
        ItemManager::DestroyItem(Slot(1)->GetItem());

        EXPECT_EQ(Manager().AllTimeMergeCount(), before + 1);
        if (milestone) {
            // The space after the name keeps "merge_milestone_10" from matching the start of
            // "merge_milestone_100000".
            EXPECT_EQ(m_Log.Take(Engine::LogLevel::Message, fmt::format("{} ", milestone)), 1) << before;
        }
        // Take has removed the expected line, so a match here would be a second or an unwanted
        // report.
        EXPECT_EQ(m_Log.Take(Engine::LogLevel::Message, "merge_milestone_"), 0) << before;
    }
}

TEST_F(BoardMergeTest, AHighLevelMergeOfAChainThatGivesExperienceBringsAGiftNearTheTarget) {
    // A gift needs all three conditions: Tea4 brings one at level 4 but not at level 3, Tea3 is
    // too low even at level 9, and Rock5 belongs to a chain without experience.
    const std::tuple<const char*, int, bool> cases[] = {
        {"Tea4", 4, true}, {"Tea4", 3, false}, {"Tea3", 9, false}, {"Rock5", 9, false}};
    for (const auto& [name, level, gives] : cases) {
        SetLevel(level);
        // This leaves two places for a gift: slot 1, one step from target 4, and slot 8, a
        // diagonal step away with a squared distance of 2.
        for (const int slot : {0, 2, 3, 5, 6, 7}) Place("Tea1", slot);
        Place(name, 1);
        Place(name, 4);

        Merge(1, 4);
        // Slot 8 lies farther from the target than slot 1, which the merge has emptied.
        EXPECT_EQ(At(1), gives ? "Gift 1" : ".") << name << " at level " << level;
        EXPECT_EQ(At(8), ".") << name << " at level " << level;
        ClearBoard();
    }
}

TEST_F(BoardMergeTest, AsksForAnInterstitialOnlyWhenTheRemoteConfigurationSaysSo) {
    int asked = 0;
    const auto mergeOnce = [&] {
        // The listener is set up on every call because the second call follows a relaunch. If the
        // first one were still in place, one request would be counted twice and the last check
        // would fail.
        Listen<Advertisement::RequestInterstitialAdEvent>([&](auto& evt) {
            EXPECT_FALSE(evt.ignoreTimeInterval);
            ++asked;
        });
        Place("Tea1", 0);
        Place("Tea1", 1);
        Merge(0, 1);
    };
    mergeOnce();
    EXPECT_EQ(asked, 0);

    // The file is written before the relaunch so that the new run of the game finds it. SetUp then
    // has to build the board and the manager again.
    WriteContent("remote_config.yaml", "{show_interstitial_merge: 1}");
    Relaunch();
    SetUp();
    mergeOnce();
    EXPECT_EQ(asked, 1);
}

TEST_F(BoardMergeTest, CountsTheTeapotsOfTheTopLevel) {
    // The status is the number of top-level pots, capped at 2, so three Pot2 give 2. A lower pot
    // adds nothing, and neither does Tea6, the top of another chain.
    const struct {
        std::vector<const char*> pots;
        int status;
    } cases[] = {{{}, 0}, {{"Pot1", "Pot1"}, 0}, {{"Pot2", "Pot1"}, 1}, {{"Pot2", "Pot2", "Pot2"}, 2}, {{"Tea6"}, 0}};
    for (const auto& [pots, status] : cases) {
        for (size_t i = 0; i < pots.size(); ++i) Place(pots[i], static_cast<int>(i));
        EXPECT_EQ(Manager().CheckTeapotStatus(), status) << pots.size() << " items";
        ClearBoard();
    }
}

/// The whole board: a drop goes through the drag manager, the merge and the selection, and is saved by the frame's end.
class BoardMergeRoadTest : public BoardMergeTest {
protected:
    // This replaces the SetUp of the base and does not call it, so m_Merged stays empty and no
    // level is set here.
    void SetUp() override {
        AddBoard(3, 3, R"(
- name: Managers
  components:
    - BoardSelectionManager
    - BoardDragManager
    - BoardMergeManager: {m_HighLevelRewardItem: Items/Gift/Gift1}
    - BoardSerializationManager: {m_AutoSave: true})");
        SerializationContext::Default().SetBool("merge_tutorial_shown", true);
        // Waits one frame longer than the serialization manager takes to load, so that loading is
        // over before the test places its items.
        Step(BoardSerializationManager::kFramesUntilLoaded + 1);
    }
};

TEST_F(BoardMergeRoadTest, EndsInOneSavedItemOnTheTargetWhichIsSelected) {
    Place("Tea1", 0);
    Place("Tea1", 4);
    Drag("Screen/Board/Slot0", "Screen/Board/Slot4");
    Step();

    EXPECT_EQ(Picture(), ". . .|. Tea 2 .|. . .|");
    EXPECT_EQ(Get<BoardSelectionManager>("Managers").SelectedSlot(), Slot(4));
    const SerializationContext& save = SerializationContext::Default();
    // The default would show up here if the slot had never been saved at all.
    EXPECT_EQ(save.GetString("board_slot_0", "(none)"), "");
    EXPECT_EQ(save.GetString("board_slot_4"), JsonSerialization::Serialize(*Slot(4)->GetItem()));
    EXPECT_EQ(save.GetInt("all_time_merge_count", 0), 1);
}

}  // namespace
}  // namespace BoardManagement
