/*
 * Covers the life of a bubble: a merge that earns one, the ways it hinders its item, and its end
 * by bursting, by diamonds or by an ad. The fixture stands in for the order queue, whose
 * checkpoint decides which merges bubble, and catches the requests for the shop and for ads, so
 * that a test chooses when an ad counts as watched. The saved flag bubble_blowed links the tests'
 * subjects: popping a bubble sets it, a burst clears it, and while it is set merges make no new
 * bubble.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "board/components/Bubble.h"
#include "board/helpers/BoardStatusChecker.h"
#include "board/helpers/IOrderQueue.h"
#include "board/merge/BoardMergeManager.h"
#include "board/sources/SourcesTest.h"
#include "events/accessors/Level.h"
#include "events/records/AdEvents.h"
#include "events/records/SceneEvents.h"
#include "items/database/RuntimeDatabase.h"

namespace BoardManagement {
namespace {

using Helpers::BoardStatusChecker;
using Helpers::IOrderQueue;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Stands in for the order queue with a checkpoint order.
struct CheckpointStandIn final : IOrderQueue {
    std::vector<Ref<ItemTemplate>> CheckPointOrderItems() const override { return checkpoint; }
    std::vector<std::vector<Ref<ItemTemplate>>> NextOrdersItems(int /*amount*/) const override { return {}; }

    std::vector<Ref<ItemTemplate>> checkpoint;
};

/// The sources' board on the game clock, with teas up to level 8, coffee of the same levels, the merge manager, and a
/// checkpoint order that asks for a Tea7; so merges of teas to levels 5 and 6 bubble. Bubbles are switched on, the
/// player is at level 5 and pays whatever is asked.
class BubbleTest : public SourcesTest {
protected:
    // The base constructor has already run, so these chains replace any of the same name that it
    // wrote.
    BubbleTest() {
        WriteContent("data/Items/Tea.yaml", ChainYaml("Tea", 1, 8, ", IconRenderer: {icon: icons/cup}"));
        WriteContent("data/Items/Coffee.yaml", ChainYaml("Coffee", 3, 8, ", IconRenderer: {icon: icons/cup}"));
        WriteContent("data/Items/Star.yaml", ChainYaml("Star", 4, 1));
    }

    // The order matters: the configuration has to be on disk before Relaunch, and the level, the
    // queue and the listeners belong to the engine that this launch starts. A test may set
    // m_EnableBubble and call SetUp again to play with the other setting.
    void SetUp() override {
        // The remote configuration is read at launch.
        WriteContent("remote_config.yaml", fmt::format("{{enable_bubble: {}}}", m_EnableBubble));
        Relaunch();
        SourcesTest::SetUp();
        AddScene("- {name: Merges, components: [BoardMergeManager: {m_HighLevelRewardItem: Items/Star/Star1}]}",
                 "Merges");
        SerializationContext::Default().SetBool("merge_tutorial_shown", true);
        LevelProgression::Level::Variable()->SetValue(5);
        m_Queue.checkpoint = {Template("Tea7")};
        IOrderQueue::SetCurrent(&m_Queue);
        Listen<SceneManagement::SceneChangeRequestEvent>([this](auto&) { m_Heard.emplace_back("shop"); });
        Listen<Advertisement::RequestRewardedAdEvent>([this](auto& evt) {
            m_Heard.push_back(fmt::format("ad {} {}", evt.name, evt.timeoutSeconds));
            // The callback is only kept. The bubble must survive the request, and the test calls
            // m_OnWatched when the ad is to count as watched.
            m_OnWatched = evt.onSuccess;
        });
    }
    void TearDown() override { IOrderQueue::SetCurrent(nullptr); }

    /// As the drop resolution sends a merge that the items have agreed to.
    static void Merge(int from, int to) {
        // The result is set to Success beforehand because no item is asked here. The event is
        // moved into the send and must not be used afterwards.
        auto merge = MergeEvent::Get(Slot(from), Slot(to));
        merge->result = EventResult::Success;
        std::move(merge).SendGlobal(Channel::kBoard);
    }

    /// Two items of that name merged from slot 0 onto slot 4.
    static void MergeTwo(std::string_view name) {
        // The merged item ends up on slot 4, which leaves slot 0 free for the bubbled copy. That
        // is why the tests look for a bubble there.
        Place(name, 0);
        Place(name, 4);
        Merge(0, 4);
    }

    static bool IsBubbled(int slot) {
        const auto item = Slot(slot)->GetItem();
        return item && item->HasComponent<Bubble>();
    }

    static std::vector<SlotAction> Actions(int slot) {
        std::vector<SlotAction> actions;
        Slot(slot)->GetItem()->GetItemActions(actions);
        return actions;
    }

    static void ClearBoard() {
        for (const Ref<BoardSlot>& slot : Grid().GetSlots()) {
            if (slot->HasItem()) ItemManager::DestroyItem(slot->GetItem());
        }
    }

    static bool Blowed() { return SerializationContext::Default().GetBool("bubble_blowed", false); }

    int m_EnableBubble = 1;
    CheckpointStandIn m_Queue;
    std::vector<std::string> m_Heard;
    Action m_OnWatched;
};

TEST_F(BubbleTest, AMergeIntoTheCheckpointWindowLeavesABubbledCopyOnTheSourceSlotInPlaceOfTheReward) {
    MergeTwo("Tea4");
    EXPECT_EQ(At(4), "Tea 5");
    EXPECT_FALSE(IsBubbled(4));
    EXPECT_EQ(At(0), "Tea 5");
    EXPECT_TRUE(IsBubbled(0));
    for (int slot = 0; slot < 9; ++slot) EXPECT_NE(At(slot), "Star 1") << "no reward beside the bubble";
}

TEST_F(BubbleTest, OnlyTheCheckpointChainInsideItsWindowBubblesAndOnlyWhileNoBubbleWasPopped) {
    // A merge bubbles if its result is one or two levels below the checkpoint item of the same
    // chain. For Tea7, two Tea5 make a Tea6 and bubble, two Tea6 make the Tea7 itself and do not,
    // and two Tea3 fall short with a Tea4. The last two rows show that of several checkpoint items
    // the last one counts: Tea8 after Coffee8 lets teas bubble, the other order does not.
    const struct {
        const char* merged;
        std::vector<Ref<ItemTemplate>> checkpoint;
        bool blowed;
        bool bubbles;
    } cases[] = {
        {"Tea5", {Template("Tea7")}, false, true},
        {"Tea6", {Template("Tea7")}, false, false},
        {"Tea3", {Template("Tea7")}, false, false},
        {"Coffee4", {Template("Tea7")}, false, false},
        {"Tea4", {Template("Tea7")}, true, false},
        {"Tea6", {Template("Tea8")}, false, true},
        {"Tea7", {Template("Tea8")}, false, false},
        {"Tea6", {Template("Coffee8"), Template("Tea8")}, false, true},
        {"Tea6", {Template("Tea8"), Template("Coffee8")}, false, false},
    };
    for (const auto& each : cases) {
        m_Queue.checkpoint = each.checkpoint;
        SerializationContext::Default().SetBool("bubble_blowed", each.blowed);
        MergeTwo(each.merged);
        EXPECT_EQ(IsBubbled(0), each.bubbles) << each.merged << " " << each.blowed;
        ClearBoard();
    }
}

TEST_F(BubbleTest, WithBubblesSwitchedOffTheRewardComesInstead) {
    m_EnableBubble = 0;
    // The fixture was already set up with bubbles on. Since the setting is read at launch,
    // changing the member has no effect until SetUp writes the file and relaunches.
    SetUp();
    MergeTwo("Tea4");
    EXPECT_FALSE(IsBubbled(0));
    int stars = 0;
    for (int slot = 0; slot < 9; ++slot) stars += At(slot) == "Star 1" ? 1 : 0;
    EXPECT_EQ(stars, 1);
}

TEST_F(BubbleTest, ABubbledItemNeitherMergesNorIsSoldCountedOrSavedWithItsBubble) {
    MergeTwo("Tea4");
    const auto bubbled = Slot(0)->GetItem();
    Place("Tea5", 8);
    // The vote is taken both ways, with the bubbled item once as the target and once as the
    // dragged one. Both items see the same event, as either may refuse.
    for (const auto& [on, other] : {std::pair{0, 8}, std::pair{8, 0}}) {
        const auto vote = MergeEvent::Get(Slot(other), Slot(on));
        Slot(on)->SendToComponents(*vote);
        Slot(other)->SendToComponents(*vote);
        EXPECT_NE(vote->result, EventResult::Success) << on;
    }
    EXPECT_FALSE(bubbled->CanBeSold());
    EXPECT_THAT(JsonSerialization::Serialize(*bubbled), testing::Not(HasSubstr("Bubble")));
    // Tea 5 on slots 4 and 8 reach level 6; the bubbled one would have made it 6 still, so it leaves the sum.
    EXPECT_EQ(BoardStatusChecker::ChainMaxLevelMergeWith(Template("Tea5"), 1), 0);
    bubbled->RemoveComponent<Bubble>();
    // Freed from its bubble, the item on slot 0 joins the two Tea5 on slots 4 and 8, and the same
    // question is now answered with 7 instead of 0.
    EXPECT_EQ(BoardStatusChecker::ChainMaxLevelMergeWith(Template("Tea5"), 1), 7);
}

TEST_F(BubbleTest, ABubbleThatNobodyPopsBurstsWithItsItemAfterAMinuteOfGameTime) {
    // The flag starts out set so that the last check can show that the burst clears it; with the
    // default of false it would prove nothing.
    SerializationContext::Default().SetBool("bubble_blowed", true);
    Place("Tea6", 0)->AddComponent<Bubble>();
    std::string text;
    Slot(0)->GetItem()->GetDescriptionText(text);
    EXPECT_EQ(text, "Level 6. Blow the bubble to get the item! <sprite name=TIMER> <u>00:01:00</u>");
    // Game time passes in milliseconds: after 59,000 the bubble still holds, and the last 1,000
    // complete the minute.
    Pass(59'000);
    EXPECT_TRUE(IsBubbled(0));
    Pass(1'000);
    EXPECT_EQ(At(0), ".");
    EXPECT_FALSE(Blowed());
}

TEST_F(BubbleTest, DiamondsPopTheBubbleOfALevelSevenItemOnlyWhenTheyArePaid) {
    Place("Tea7", 0)->AddComponent<Bubble>();
    auto actions = Actions(0);
    ASSERT_EQ(actions.size(), 1U);
    EXPECT_EQ(actions[0].Name, "SKIP 55");
    EXPECT_EQ(actions[0].Icon, AssetManagement::RuntimeDatabase::Instance()->DiamondSprite());
    // With the payment refused the player is sent to the shop and the bubble stays, so the same
    // action can be run again once the money is there.
    m_Pays = false;
    actions[0].Action();
    EXPECT_TRUE(IsBubbled(0));
    EXPECT_THAT(m_Heard, ElementsAre("shop"));
    m_Pays = true;
    actions[0].Action();
    EXPECT_FALSE(IsBubbled(0));
    EXPECT_EQ(At(0), "Tea 7");
    // Both tries are recorded, the refused one too, so two entries do not mean that 110 was paid.
    EXPECT_THAT(m_Spent, ElementsAre("4 55", "4 55"));
    EXPECT_TRUE(Blowed());
}

TEST_F(BubbleTest, AnAdPopsALevelFiveBubbleUnlessItsItemHasLeftMeanwhile) {
    // The case in which the item leaves has to run first: popping the bubble in the other case
    // sets the saved flag, and ClearBoard does not reset it.
    for (const bool leaves : {true, false}) {
        Place("Tea5", 0)->AddComponent<Bubble>();
        const auto actions = Actions(0);
        ASSERT_EQ(actions.size(), 1U);
        EXPECT_EQ(actions[0].Name, "SKIP");
        EXPECT_EQ(actions[0].Icon, AssetManagement::RuntimeDatabase::Instance()->RewardedSprite());
        actions[0].Action();
        EXPECT_TRUE(IsBubbled(0)) << "only a watched ad pops it";
        if (leaves) {
            ItemManager::DestroyItem(Slot(0)->GetItem());
            // The newcomer is of the same kind, on the same slot and bubbled as well, so a
            // callback that only looked up what stands on slot 0 would pop the wrong bubble.
            Place("Tea5", 0)->AddComponent<Bubble>();
        }
        m_OnWatched();
        EXPECT_EQ(IsBubbled(0), leaves) << "the ad of a bubble that has gone pops no other";
        EXPECT_EQ(Blowed(), !leaves);
        ClearBoard();
    }
    EXPECT_THAT(m_Heard, ElementsAre("ad recharge 1", "ad recharge 1"));
}

TEST_F(BubbleTest, OtherLevelsOfferNoButton) {
    // The bubble is added by hand to a level for which there is neither a price nor an ad. Asking
    // for its actions yields none and logs one error.
    Place("Tea4", 0)->AddComponent<Bubble>();
    EXPECT_THAT(Actions(0), IsEmpty());
    EXPECT_EQ(m_Log.Take(LogLevel::Error, "this level should not prdouce buble!"), 1);
}

}  // namespace
}  // namespace BoardManagement
