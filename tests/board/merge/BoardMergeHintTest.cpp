/*
 * Checks which pair the merge manager picks as its hint, when it reports the board as free, full
 * or locked, and how the tutorial overlay shows the first hints. Tests place items by marked
 * names, run frames so that the manager looks at the board, and then read the hinted pair, the
 * recorded statuses or the overlay. Two saved values steer the course: "merge_tutorial_shown" ends
 * the tutorial and lets the statuses through, and "merge_tutorial_count" tells a first hint from a
 * later one.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "board/BoardTest.h"
#include "board/components/Bubble.h"
#include "board/components/Hidden.h"
#include "board/components/Locked.h"
#include "board/merge/BoardMergeManager.h"
#include "engine/content/Resources.h"
#include "engine/graphics/Material.h"
#include "events/saving/SerializationContext.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/tutorial/TutorialOverlay.h"

namespace BoardManagement {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Tutorials::Tutorial;

/// A main board with its merge manager under the tutorial overlay, whose slots the overlay can keep from the player.
class BoardMergeHintTest : public BoardTest {
protected:
    /// The board draws nothing here, so the covers and padlocks of its items report that they have no picture.
    ~BoardMergeHintTest() override { m_Log.Take(LogLevel::Exception, "graphic not successful"); }

    BoardMergeHintTest() {
        WriteContent("data/Spotlight.yaml", "Material: {}");
        WriteContent("data/Items/Tea.yaml", ChainYaml("Tea", 1, 3));
        WriteContent("data/Items/Rock.yaml", ChainYaml("Rock", 2, 6));
        WriteContent("data/Items/Sack.yaml", ChainYaml("Sack", 3, 2, ", Collectable: {resourceType: Gold, amount: 5}"));
        WriteContent("data/Items/Spring.yaml",
                     ChainYaml("Spring", 4, 2, ", RechargeableSource: {items: [Items/Tea/Tea1]}"));
    }

    // The order matters: the overlay is handed the slots of the grid as its touch targets, so the
    // board and the overlay must both exist by then.
    void SetUp() override {
        AddBoard(3, 3,
                 "\n- {name: Merges, components: [BoardMergeManager: {m_HighLevelRewardItem: Items/Rock/Rock1}]}");
        AddScene(Testing::kTutorialOverlay, "Shared");
        std::vector<Ref<Tutorials::ITouchTarget>> slots(Grid().GetSlots().begin(), Grid().GetSlots().end());
        Tutorial::SetBoardSlots(std::move(slots));
        Listen<BoardStatusChangeEvent>([this](BoardStatusChangeEvent& evt) {
            constexpr const char* kNames[] = {"free", "full", "locked"};
            // The status serves as an index, so the names must stand in the order of the enum's
            // values.
            m_Statuses.emplace_back(kNames[static_cast<int>(evt.boardStatus)]);
        });
    }

    static BoardMergeManager& Manager() { return Get<BoardMergeManager>("Merges"); }
    static SerializationContext& Save() { return SerializationContext::Default(); }

    /// Names with marks: "Tea1!" is locked, "Tea1?" hidden and "Tea1*" bubbled.
    static std::shared_ptr<ItemInstance> PlaceMarked(std::string_view what, int slot) {
        // Without a mark find_first_of returns npos, and substr then takes the whole name. Only
        // the last character is tested below, so a name carries one mark at most.
        const auto prototype =
            ItemManager::InstantiateFromTemplate(Template(what.substr(0, what.find_first_of("!?*"))));
        // Locked and Hidden go onto the prototype before the item is created from it, so that the
        // item has them from its first moment on the board.
        if (what.ends_with('!')) prototype->AddComponent<Locked>();
        if (what.ends_with('?')) prototype->AddComponent<Hidden>();
        auto item = ItemManager::CreateItem(Slot(slot), prototype);
        // No record holds a bubble, so it goes onto the live item, as the merge manager puts it there.
        if (what.ends_with('*')) item->AddComponent<BoardManagement::Bubble>();
        return item;
    }

    /// From the last slot backwards.
    static void PlaceAtTheEnd(const std::vector<const char*>& items) {
        // The first item goes to slot 8, the second to slot 7 and so on, which leaves the low
        // slots free for items that come later. More than nine items would run below slot 0.
        for (size_t i = 0; i < items.size(); ++i) PlaceMarked(items[i], 8 - static_cast<int>(i));
    }

    static void ClearBoard() {
        for (const Ref<BoardSlot>& slot : Grid().GetSlots()) {
            if (slot->HasItem()) ItemManager::DestroyItem(slot->GetItem());
        }
    }

    /// The pair's names in order, with "!" for a locked item, or "none".
    static std::string Hinted() {
        std::vector<std::string> names;
        // A member of the pair can be null when there is nothing to hint, and is passed over.
        for (const auto& item : Manager().CurrentMergeablePair()) {
            if (item) names.push_back(item->Template()->visibleName + (item->IsLocked() ? "!" : ""));
        }
        // Sorting makes the text independent of which item the manager names first. "Tea 2" is a
        // prefix of "Tea 2!", so the unlocked item comes first.
        std::ranges::sort(names);
        return names.empty() ? "none" : fmt::format("{}", fmt::join(names, " + "));
    }

    std::vector<std::string> m_Statuses;
};

TEST_F(BoardMergeHintTest, ThePairOfTheBestKindIsHintedWhereverItStands) {
    Save().SetBool("merge_tutorial_shown", true);
    // The cases show the ranking: Tea2 with a locked Tea2 beats two Tea1, collectible Sacks beat
    // plain teas, and plain teas beat Springs, which are sources. Two locked items make no pair,
    // nor do two of the top level such as Tea3, and hidden or bubbled items do not count.
    const struct {
        std::vector<const char*> items;
        const char* hinted;
    } cases[] = {
        {{"Tea1", "Rock1", "Tea1"}, "Tea 1 + Tea 1"},
        {{"Tea1", "Tea1", "Tea2", "Tea2!"}, "Tea 2 + Tea 2!"},
        {{"Tea2!", "Tea2!"}, "none"},
        {{"Tea2!", "Tea2!", "Tea2"}, "Tea 2 + Tea 2!"},
        {{"Spring1", "Tea1", "Spring1", "Tea1"}, "Tea 1 + Tea 1"},
        {{"Spring1", "Spring1"}, "Spring 1 + Spring 1"},
        {{"Tea1", "Sack1", "Tea1", "Sack1"}, "Sack 1 + Sack 1"},
        {{"Tea3", "Tea3"}, "none"},
        {{"Tea1?", "Tea1?", "Tea1", "Tea2?"}, "none"},
        {{"Tea1*", "Tea1", "Tea2*", "Tea2*"}, "none"},
    };
    for (const auto& [items, hinted] : cases) {
        ClearBoard();
        PlaceAtTheEnd(items);
        Step(2);
        EXPECT_EQ(Hinted(), hinted) << fmt::format("{}", fmt::join(items, " "));
    }
    // This board draws no items, so it has no layer for a bubble.
    m_Log.Take(LogLevel::Exception, "Create bubble layer not successful");
}

TEST_F(BoardMergeHintTest, AnItemThatComesKeepsALockedOrCollectiblePairInViewButNotAPlainOne) {
    Save().SetBool("merge_tutorial_shown", true);
    const struct {
        std::vector<const char*> items;
        const char* after;
    } cases[] = {
        {{"Sack1", "Sack1"}, "Sack 1 + Sack 1"},
        {{"Tea1", "Tea1!"}, "Tea 1 + Tea 1!"},
        {{"Tea1", "Tea1"}, "Tea 2 + Tea 2!"},
    };
    for (const auto& [items, after] : cases) {
        ClearBoard();
        PlaceAtTheEnd(items);
        Step(2);
        // The newcomers form a pair with a locked item, which outranks two plain Tea1. Slots 0 and
        // 1 are free because the earlier pair stands on 8 and 7.
        PlaceMarked("Tea2", 0);
        PlaceMarked("Tea2!", 1);
        Step(2);
        EXPECT_EQ(Hinted(), after) << items[0];
    }
}

TEST_F(BoardMergeHintTest, ReportsAFullBoardAndALockedOneOnlyOnceTheFirstMergeHintIsDone) {
    // Nine different items fill the board without a pair: Rock1 lands on slot 8, Rock5 on slot 4
    // and Sack1 on slot 0. The steps below rely on these places.
    PlaceAtTheEnd({"Rock1", "Rock2", "Rock3", "Rock4", "Rock5", "Tea1", "Tea2", "Tea3", "Sack1"});
    Step(2);
    EXPECT_THAT(m_Statuses, IsEmpty());

    Save().SetBool("merge_tutorial_shown", true);
    // Three requests in a row must still lead to one report of each status.
    for (int i = 0; i < 3; ++i) Manager().TriggerBoardCheck();
    Step(2);
    EXPECT_THAT(m_Statuses, ElementsAre("full", "locked"));
    // The default is the opposite of the expected value, here and in the later check, so a key
    // that was never written fails the test.
    EXPECT_TRUE(Save().GetBool("board_is_locked", false));

    m_Statuses.clear();
    ItemManager::DestroyItem(Slot(0)->GetItem());
    Step(2);
    EXPECT_THAT(m_Statuses, ElementsAre("free"));
    EXPECT_FALSE(Save().GetBool("board_is_locked", true));

    m_Statuses.clear();
    // This Rock1 matches the one on slot 8, so the board is full again but has a move left.
    PlaceMarked("Rock1", 0);
    Step(2);
    EXPECT_THAT(m_Statuses, ElementsAre("full")) << "a full board with a pair is not locked";
    EXPECT_EQ(Hinted(), "Rock 1 + Rock 1");

    m_Statuses.clear();
    // Slot 4 holds Rock5, which is no part of the hinted pair. The board now has room, yet "free"
    // is reported only once the pair itself breaks below.
    ItemManager::DestroyItem(Slot(4)->GetItem());
    Step(2);
    EXPECT_THAT(m_Statuses, IsEmpty()) << "an item that is not hinted goes, and the hint stays";
    EXPECT_EQ(Hinted(), "Rock 1 + Rock 1");

    ItemManager::DestroyItem(Slot(0)->GetItem());
    Step(2);
    EXPECT_THAT(m_Statuses, ElementsAre("free")) << "a hinted item goes";
    EXPECT_EQ(Hinted(), "none");
}

TEST_F(BoardMergeHintTest, TheFirstHintEverSpotlightsThePairAndLetsOnlyItBeTouched) {
    PlaceMarked("Tea1", 0);
    PlaceMarked("Tea1", 2);
    PlaceMarked("Rock1", 4);
    Play(1.5);

    EXPECT_TRUE(Manager().IsTutorialVisible());
    EXPECT_EQ(Manager().MergeTutorialCount(), 1);
    // Slot 4 holds an item too, but it is no part of the pair and so cannot be touched.
    EXPECT_THAT(Touchable(), ElementsAre(0, 2));
    EXPECT_EQ(OverlayBubble(), "Merge two of the same item to get the next level!");
    // The middle of the two slots, as shares of the screen; the radius is drawn squared.
    EXPECT_NEAR(OverlaySpotlight().x, 150.0F / 1080, 1e-5F);
    EXPECT_NEAR(OverlaySpotlight().y, 50.0F / 1920, 1e-5F);
    // 0.225 squared is 0.050625, a small circle; a value above 1, as in the next test, covers the
    // whole screen.
    EXPECT_NEAR(OverlaySpotlight().z, 0.225F * 0.225F, 1e-5F);
}

TEST_F(BoardMergeHintTest, ALaterHintOnlyPointsFromTheItemThatCanBeMoved) {
    // With one hint already counted, this is the second, which comes without a spotlight and
    // raises the count to 2.
    Save().SetInt("merge_tutorial_count", 1);
    PlaceMarked("Tea1!", 0);
    PlaceMarked("Tea1", 2);
    Step(2);

    const Transform& hand = Tutorial::GetHandTransform();
    EXPECT_NEAR(hand.Position().x, Slot(2)->GetScreenPosition().x, 1);
    Play(0.6);
    // Slot 1 lies halfway between slots 2 and 0. The wide tolerance of 10 allows for the hand
    // being in motion.
    EXPECT_NEAR(hand.Position().x, Slot(1)->GetScreenPosition().x, 10) << "on its way to slot 0";
    Play(0.9);
    EXPECT_EQ(OverlayBubble(), "This item can't be moved but we can merge on it anyway!");
    EXPECT_GT(OverlaySpotlight().z, 1) << "no spotlight: it takes in the whole screen";
    EXPECT_EQ(Manager().MergeTutorialCount(), 2);
}

TEST_F(BoardMergeHintTest, TheFirstMergeEndsTheHintForGood) {
    PlaceMarked("Tea1", 0);
    PlaceMarked("Tea1", 2);
    Step(2);
    auto merge = MergeEvent::Get(Slot(0), Slot(2));
    merge->result = EventResult::Success;
    merge.SendGlobal(Channel::kBoard);
    Play(0.5);

    EXPECT_FALSE(Manager().IsTutorialVisible());
    EXPECT_TRUE(Save().GetBool("merge_tutorial_shown", false));
    EXPECT_EQ(Touchable().size(), 9U);
    // The merge has left a Tea2 on slot 2, so this one completes a new pair. It is still hinted,
    // but the overlay stays away.
    PlaceMarked("Tea2", 4);
    Step(2);
    EXPECT_EQ(Hinted(), "Tea 2 + Tea 2");
    EXPECT_FALSE(Manager().IsTutorialVisible());
}

TEST_F(BoardMergeHintTest, AHintThatIsUpFollowsThePairThatTakesItsPlace) {
    PlaceMarked("Tea1", 0);
    PlaceMarked("Tea1", 2);
    PlaceMarked("Tea2", 6);
    PlaceMarked("Tea2", 8);
    // This goes before a frame has run, so the two Tea1 are the only pair when the manager first
    // looks.
    ItemManager::DestroyItem(Slot(6)->GetItem());
    Step(2);
    ASSERT_THAT(Touchable(), ElementsAre(0, 2));

    // The second pair is completed before the first is broken, so that the hint has somewhere to
    // move within the same frames.
    PlaceMarked("Tea2", 6);
    ItemManager::DestroyItem(Slot(0)->GetItem());
    Step(2);
    EXPECT_TRUE(Manager().IsTutorialVisible());
    EXPECT_EQ(Hinted(), "Tea 2 + Tea 2");
    EXPECT_THAT(Touchable(), ElementsAre(6, 8));
    // Moving the hint to another pair does not count as showing a new one.
    EXPECT_EQ(Manager().MergeTutorialCount(), 1);
}

}  // namespace
}  // namespace BoardManagement
