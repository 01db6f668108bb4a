/*
 * Covers what a source does with a tap, whatever its capacity: which item comes next, what a
 * refused tap leaves untouched, and what the player sees in the description, the indicator and the
 * tutorial hint. Sources come from templates or from hand-written records, the latter for states
 * that are awkward to reach by tapping. Since a tap spawns only from the selected slot, tests set
 * `m_Selected` to steer whether it is granted.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "board/components/Hidden.h"
#include "board/components/Locked.h"
#include "board/sources/SourcesTest.h"
#include "engine/core/Errors.h"
#include "shell/tutorial/Tutorial.h"

namespace BoardManagement {
namespace {

using testing::ElementsAre;

class BoardSourceTest : public SourcesTest {
protected:
    // The result of the call is ignored, so a slot that writes no text gives an empty string.
    static std::string Description(int slot) {
        std::string text;
        Slot(slot)->GetDescriptionText(text);
        return text;
    }
};

// The position in the starting items is part of the record: Tea 3 is given before the save, so the
// copy on slot 4 goes on with Tea 2 and reaches the table's Tea 1 on its second tap.
TEST_F(BoardSourceTest, StartingItemsComeFirstInOrderAndAcrossASaveThenTheTable) {
    std::vector<int> heardByTheGame;
    Listen<SourceSpawnEvent>([&](auto& evt) { heardByTheGame.push_back(evt.targetSlot->GetIndex()); });

    Place("Machine1", kSource);
    Click(kSource);
    EXPECT_THAT(m_Spawned, ElementsAre("Tea 3"));

    const std::string record = JsonSerialization::Serialize(*Slot(kSource)->GetItem());
    ItemManager::DestroyItem(Slot(kSource)->GetItem());
    Load(record, 4);
    m_Selected = 4;
    Click(4);
    Click(4);
    EXPECT_THAT(m_Spawned, ElementsAre("Tea 3", "Tea 2", "Tea 1"));
    ASSERT_EQ(heardByTheGame.size(), 3U) << "the game hears of each spawn too";
    EXPECT_EQ(At(heardByTheGame[2]), "Tea 1");
}

// Two refusals are tried, a source that is not selected and a board without a free slot. Neither
// may move the starting index, lower the count or spend energy. Freeing slot 5 then yields Tea 3,
// still the first item.
TEST_F(BoardSourceTest, ATapThatIsNotGrantedUsesNothingUp) {
    Place("Machine1", kSource);
    m_Selected = 1;
    Click(kSource);
    m_Selected = kSource;
    for (int slot = 1; slot < static_cast<int>(Grid().GetSlots().size()); ++slot) Place("Tea1", slot);
    Click(kSource);
    EXPECT_EQ(SourceOf()->startingItemIndex, 0);
    EXPECT_EQ(SourceOf()->spawnCountRemaining, kCapacity);
    EXPECT_TRUE(m_Spent.empty());

    ItemManager::DestroyItem(Slot(5)->GetItem());
    Click(kSource);
    EXPECT_EQ(At(5), "Tea 3");
}

// The template would give Tea 3 on the first tap, so Tea 2 shows that the saved lists replace it,
// the empty one included. A single entry needs no draw, which is why weight 0 does not stop it.
TEST_F(BoardSourceTest, ASavedSourceKeepsItsOwnTableAndOneEntryIsGivenWhateverItsWeight) {
    Load(
        R"({"m_TemplateId":201,"m_InstanceComponents":[{"$type":"BoardManagement.Components.RechargeableSource, GameLogic",
        "startingItemIndex":0,"startingItems":[],"items":[{"weight":0,"item":{"m_TemplateId":102,"m_InstanceComponents":[]}}]}]})");
    Click(kSource);
    EXPECT_THAT(m_Spawned, ElementsAre("Tea 2"));
}

// The index of 2 lies past the single starting item and the table is empty, so nothing can come
// out. The source is still there after three frames, long enough for a tap to be logged, and gone
// after the fourth.
TEST_F(BoardSourceTest, ASourceWithNothingLeftToGiveIsGoneAFewFramesAfterItIsPlaced) {
    Load(
        R"({"m_TemplateId":201,"m_InstanceComponents":[{"$type":"BoardManagement.Components.RechargeableSource, GameLogic",
        "startingItemIndex":2,"startingItems":[{"m_TemplateId":101,"m_InstanceComponents":[]}],"items":[]}]})");
    Frames(3);
    EXPECT_EQ(At(kSource), "Grinder");
    Click(kSource);
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "No item to spawn found for item Grinder"), 1);
    EXPECT_TRUE(m_Spawned.empty());
    Frames(1);
    EXPECT_EQ(At(kSource), ".");
}

TEST_F(BoardSourceTest, ATableThatCouldNeverBeDrawnFromIsRefused) {
    const char* const tables[] = {"[{weight: 0, item: Items/Tea/Tea1}, {weight: 0, item: Items/Tea/Tea2}]",
                                  "[{weight: -1, item: Items/Tea/Tea1}]"};
    // The first table adds up to 0 and the second holds a negative weight. `id` gives each case
    // its own file, chain and template (301, then 401), so the cases do not clash.
    for (int id = 3; const char* items : tables) {
        SCOPED_TRACE(items);
        WriteContent(fmt::format("data/Items/Broken{}.yaml", id), fmt::format(R"(
- {{name: Chain, ItemChain: {{id: {0}, visibleName: Broken}}}}
- {{name: Broken, ItemTemplate: {{id: {0}01, visibleName: Broken, m_Components: [
    ChainMember: {{chain: Items/Broken{0}/Chain, level: 1}}, RechargeableSource: {{items: {1}}}]}}}})",
                                                                              id, items));
        const std::string path = fmt::format("Items/Broken{}/Broken", id++);
        EXPECT_THAT(ContentErrorOf([&] { Resources::Load<ItemTemplate>(path); }), testing::HasSubstr("weight"));
    }
}

TEST_F(BoardSourceTest, TheDescriptionAsksForAMergeBelowTheTop) {
    Place("Machine1", 0);
    Place("Machine2", 1);
    EXPECT_EQ(Description(0), "Level 1. Merge or tap to create new items!");
    EXPECT_EQ(Description(1), "Max Level. Tap to create new items!");
}

// Removing the cover is enough to bring the indicator; the test asks for no redraw.
TEST_F(BoardSourceTest, AnEnergySourceShowsAPulsingIndicatorUnlessItIsCovered) {
    const auto source = PlaceWith<Hidden>("Machine1", kSource);
    EXPECT_FALSE(IndicatorOf(kSource));
    source->RemoveComponent<Hidden>();
    ASSERT_TRUE(IndicatorOf(kSource));
    EXPECT_EQ(IndicatorOf(kSource)->Sorting(), GraphicLayer::kSourceIndicator);
    EXPECT_TRUE(Pulses(kSource));
}

// The listener consumes the request for this one layer and lets the others through. The failure
// must not be final: the next UpdateGraphics asks again.
TEST_F(BoardSourceTest, AnIndicatorThatTheBoardDoesNotGiveIsLoggedAndAskedForAgain) {
    bool refuse = true;
    Listen<CreateGraphicEvent>(
        [&](auto& evt) {
            if (refuse && evt.SortingOrder == GraphicLayer::kSourceIndicator) evt.Consume();
        },
        Priority::Critical, Channel::kBoard);
    const auto source = Place("Machine1", kSource);
    EXPECT_FALSE(IndicatorOf(kSource));
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "Create source indicator graphic not successful"), 1);
    refuse = false;
    source->UpdateGraphics();
    EXPECT_TRUE(IndicatorOf(kSource));
}

/// A board on which the hint of sources has not been seen yet, and whose slots the overlay can close to touches.
class BoardSourceTutorialTest : public BoardSourceTest {
protected:
    // The base marks the hint as seen, so the flag is cleared after its SetUp and not before.
    void SetUp() override {
        BoardSourceTest::SetUp();
        SerializationContext::Default().SetBool("source_tutorial_shown", false);
        std::vector<Ref<Tutorials::ITouchTarget>> slots;
        for (const Ref<BoardSlot> slot : Grid().GetSlots()) slots.emplace_back(slot);
        Tutorials::Tutorial::SetBoardSlots(slots);
    }

    static bool Touchable(int slot) { return Slot(slot)->Raycaster()->RaycastTarget(); }
    static bool Followed() { return SerializationContext::Default().GetBool("source_tutorial_shown", false); }
    int Shown() { return m_Log.Take(LogLevel::Message, "source tutorial shown"); }
};

// The Locked machine gives no hint, hence one log line for two sources. While the hint shows, only
// the source can be touched. The tap comes from an unselected slot, spawns nothing and still
// counts as followed, so the machine placed later stays silent.
TEST_F(BoardSourceTutorialTest, AnUncoveredSourceTeachesTappingUntilTheFirstTap) {
    Place("Machine1", 3)->AddComponent<Locked>();
    Place("Machine1", kSource);
    Frames(4);
    EXPECT_EQ(Shown(), 1);
    EXPECT_TRUE(Touchable(kSource));
    EXPECT_FALSE(Touchable(1));

    m_Selected = 1;
    Click(kSource);
    EXPECT_TRUE(Followed()) << "the tap that only selects ends it too";
    Play(0.5);
    EXPECT_TRUE(Touchable(1));
    Place("Machine1", 5);
    Frames(4);
    EXPECT_EQ(Shown(), 0);
}

// A source destroyed before its frames have run shows nothing. One destroyed while its hint is up
// reopens the other slots but leaves the flag unset, so the next source teaches again.
TEST_F(BoardSourceTutorialTest, AHintWhoseSourceGoesGivesTheTouchesBackAndComesAgain) {
    ItemManager::DestroyItem(Place("Machine1", kSource));
    Frames(4);
    EXPECT_EQ(Shown(), 0) << "one that went first";

    const auto source = Place("Machine1", kSource);
    Frames(4);
    EXPECT_EQ(Shown(), 1);
    ItemManager::DestroyItem(source);
    Play(0.5);
    EXPECT_TRUE(Touchable(1));
    EXPECT_FALSE(Followed());
    Place("Machine1", kSource);
    Frames(4);
    EXPECT_EQ(Shown(), 1);
}

// The tap on the first source ends the hint for both. Touches are then closed again, as a later
// hint would do, and neither tapping nor destroying the second source may reopen them.
TEST_F(BoardSourceTutorialTest, OfTwoSourcesThatShowTheHintTheSecondLeavesALaterHintAlone) {
    Place("Machine1", kSource);
    const auto second = Place("Machine1", 5);
    Frames(4);
    EXPECT_EQ(Shown(), 2);
    Click(kSource);
    Play(0.5);

    Tutorials::Tutorial::DisableAllGraphicRaycasters();
    m_Selected = 5;
    Click(5);
    ItemManager::DestroyItem(second);
    Play(0.5);
    EXPECT_FALSE(Touchable(1));
}

}  // namespace
}  // namespace BoardManagement
