/*
 * Checks on a drawn board how an item that carries OrderCandidate colours its slot, shows a
 * checkmark, stays out of the serialized data and is passed over by the merge hint. Each test
 * attaches the component to a placed item, drives the board by events or by steps, and reads the
 * slot's background, the item or the merge manager.
 */
#include <memory>

#include <gmock/gmock.h>

#include "board/components/OrderCandidate.h"
#include "board/graphics/BoardGraphicsTest.h"
#include "board/merge/BoardMergeManager.h"
#include "events/records/DragEvents.h"
#include "events/settings/GlobalSettings.h"

namespace BoardManagement {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The drawn board with its merge manager.
class OrderCandidateTest : public BoardGraphicsTest {
protected:
    void SetUp() override {
        // Set before the merge manager's scene is added, so the manager never runs without the
        // flag.
        SerializationContext::Default().SetBool("merge_tutorial_shown", true);
        BoardGraphicsTest::SetUp();
        AddScene("- {name: Merges, components: [BoardMergeManager: {m_HighLevelRewardItem: Items/Tea/Tea1}]}",
                 "Merges");
    }

    // The colour alone would not do, because a disabled background keeps one too.
    static bool ShowsReady(int slot) {
        const Ref<Image> background = Slot(slot)->Background();
        return background->Enabled() && background->GetColor() == GlobalSettings::Get().OrderReadySlotBackgroundColor;
    }
};

TEST_F(OrderCandidateTest, TheReadyColourFollowsTheItemAndLeavesWithTheMark) {
    const auto item = Place("Tea1", 0);
    item->AddComponent<OrderCandidate>()->SetCompleted(true);
    EXPECT_TRUE(ShowsReady(0));

    MoveEvent::Get(Slot(0), Slot(2)).SendGlobal(Channel::kBoard);
    ASSERT_EQ(At(2), "Tea 1");
    EXPECT_TRUE(ShowsReady(2));
    EXPECT_FALSE(Slot(0)->Background()->Enabled());

    item->RemoveComponent<OrderCandidate>();
    EXPECT_FALSE(Slot(2)->Background()->Enabled());
    EXPECT_EQ(Slot(2)->Background()->GetColor(), GlobalSettings::Get().DefaultSlotBackgroundColor);
}

TEST_F(OrderCandidateTest, ShowsACheckmarkAndIsNeverSaved) {
    const auto item = Place("Tea1", 0);
    item->AddComponent<OrderCandidate>();
    item->UpdateGraphics();
    EXPECT_TRUE(item->GetComponent<OrderCandidate>()->Checkmark());
    EXPECT_THAT(JsonSerialization::Serialize(*item), Not(HasSubstr("OrderCandidate")));
}

TEST_F(OrderCandidateTest, ItemsThatAnOrderWaitsForAreNotHintedForMerging) {
    // The two Tea1 are both marked and the Tea2 has no partner, so the pair stays empty.
    Place("Tea1", 0)->AddComponent<OrderCandidate>();
    Place("Tea1", 1)->AddComponent<OrderCandidate>();
    Place("Tea2", 2);
    Step(3);
    EXPECT_FALSE(Get<BoardMergeManager>("Merges").CurrentMergeablePair()[0]);

    // Now slots 1 and 2 hold two unmarked Tea1, a pair that leaves out the marked one on slot 0.
    Slot(1)->GetItem()->RemoveComponent<OrderCandidate>();
    ItemManager::DestroyItem(Slot(2)->GetItem());
    Place("Tea1", 2);
    Step(3);
    EXPECT_TRUE(Get<BoardMergeManager>("Merges").CurrentMergeablePair()[0]);
}

}  // namespace
}  // namespace BoardManagement
