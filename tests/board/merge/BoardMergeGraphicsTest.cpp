/*
 * Plays merges and merge hints on a drawn board and measures icon sizes and container positions as
 * time passes. Items are placed first, then frames run until the moment that is measured. Merges
 * are sent straight to the board channel as events, without a drag.
 */
#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "board/graphics/BoardGraphicsTest.h"
#include "board/merge/BoardMergeManager.h"
#include "events/accessors/Level.h"
#include "events/saving/SerializationContext.h"

namespace BoardManagement {
namespace {

/// The merge manager over a drawn board, with a gift for high merges and the first-merge hint done with.
class BoardMergeGraphicsTest : public BoardGraphicsTest {
protected:
    BoardMergeGraphicsTest() {
        WriteContent("data/Items/Tea.yaml", ChainYaml("Tea", 1, 5, ", IconRenderer: {icon: icons/cup}"));
        WriteContent("data/Items/Gift.yaml", ChainYaml("Gift", 2, 1, ", IconRenderer: {icon: icons/cup}"));
    }

    void SetUp() override {
        BoardGraphicsTest::SetUp();
        AddScene("- {name: Merges, components: [BoardMergeManager: {m_HighLevelRewardItem: Items/Gift/Gift1}]}",
                 "Merges");
        SerializationContext::Default().SetBool("merge_tutorial_shown", true);
        // The game-wide channel, which in the game has many listeners.
        Listen<BoardStatusChangeEvent>([](auto&) {});
    }

    static void Merge(int from, int to) {
        auto merge = MergeEvent::Get(Slot(from), Slot(to));
        // The merge manager expects events that are already marked as successful; for any other it
        // logs an exception and merges nothing.
        merge->result = EventResult::Success;
        merge.SendGlobal(Channel::kBoard);
    }

    static Vec2 SizeOf(const std::shared_ptr<ItemInstance>& item) { return IconOf(item)->Rect().SizeDelta(); }
};

TEST_F(BoardMergeGraphicsTest, TheIconsOfAHintedPairPulseUntilThePairIsBrokenUp) {
    const auto first = Place("Tea1", 0);
    const auto second = Place("Tea1", 8);
    const Vec2 size = SizeOf(first);
    Play(0.9);
    EXPECT_GT(SizeOf(first).x, size.x);
    EXPECT_EQ(SizeOf(second), SizeOf(first));

    ItemManager::DestroyItem(second);
    // One frame is enough for the icon to drop back to its own size, and the longer run after it
    // shows that the pulse does not start again.
    Step();
    EXPECT_EQ(SizeOf(first), size);
    Play(kSettled);
    EXPECT_EQ(SizeOf(first), size) << "no pair is left to pulse";
}

TEST_F(BoardMergeGraphicsTest, AHighLevelRewardFliesOutOfTheMergeToItsSlot) {
    LevelProgression::Level::Variable()->SetValue(4);
    // Together with the two Tea4 these take up slots 0 to 8, so the gift can land only on slot 3,
    // which the merge itself empties.
    for (const int slot : {0, 1, 2, 5, 6, 7, 8}) Place("Tea1", slot);
    Place("Tea4", 3);
    Place("Tea4", 4);
    Step();

    Merge(3, 4);
    const auto gift = Slot(3)->GetItem();
    ASSERT_EQ(At(3), "Gift 1");
    // The gift belongs to slot 3 at once, but its picture starts at the target of the merge. It is
    // still between the two slots after 0.3 seconds and has arrived after 0.7.
    EXPECT_EQ(ContainerOf(gift)->Position(), Slot(4)->GetScreenPosition());
    Play(0.3);
    EXPECT_LT(ContainerOf(gift)->Position().x, Slot(4)->GetScreenPosition().x);
    EXPECT_GT(ContainerOf(gift)->Position().x, Slot(3)->GetScreenPosition().x);
    Play(0.4);
    EXPECT_EQ(ContainerOf(gift)->Position(), Slot(3)->GetScreenPosition());
}

}  // namespace
}  // namespace BoardManagement
