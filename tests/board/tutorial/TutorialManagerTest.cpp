#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "board/BoardTest.h"
#include "board/components/Locked.h"
#include "board/merge/BoardMergeManager.h"
#include "board/tutorial/TutorialManager.h"
#include "engine/content/Resources.h"
#include "engine/graphics/Material.h"
#include "events/saving/SerializationContext.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/tutorial/TutorialOverlay.h"

namespace BoardManagement {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr std::string_view kLockedText = "This item can't be moved but we can merge on it anyway!";
constexpr std::string_view kIndexKey = "current_tutorial_index";

/// A main board of 3 x 3 with its merge manager, under the overlay, and the tutorial with the steps of an asset of
/// Tutorial/: Two (a plain step, then one without text), Teas (one that teaches with Tea 1) or None.
class TutorialManagerTest : public BoardTest {
protected:
    /// The board draws nothing here, so the padlocks of its items report that they have no picture.
    ~TutorialManagerTest() override { m_Log.Take(LogLevel::Exception, "graphic not successful"); }

    TutorialManagerTest() {
        WriteContent("data/Spotlight.yaml", "Material: {}");
        WriteContent("data/Items/Tea.yaml", ChainYaml("Tea", 1, 3));
        WriteContent("data/Items/Rock.yaml", ChainYaml("Rock", 2, 3));
        WriteContent("data/Tutorial/Two.yaml",
                     "TutorialStepsContainer: {m_TutorialSteps: [MergeTutorialStep: {}, "
                     "MergeTutorialStep: {m_ShowText: false}]}");
        WriteContent(
            "data/Tutorial/Teas.yaml",
            "TutorialStepsContainer: {m_TutorialSteps: [MergeTutorialStep: {m_PreferredItems: [Items/Tea/Tea1]}]}");
        WriteContent("data/Tutorial/None.yaml", "TutorialStepsContainer: {}");
    }

    void AddTutorial(std::string_view steps) {
        AddBoard(3, 3,
                 fmt::format("\n- {{name: Merges, components: [BoardMergeManager: {{m_HighLevelRewardItem: "
                             "Items/Rock/Rock1}}]}}\n- {{name: Tutorial, components: [TutorialManager: "
                             "{{m_TutorialStepsContainer: Tutorial/{}}}]}}",
                             steps));
        AddScene(Testing::kTutorialOverlay, "Shared");
        // The first-merge hint would point at the same pairs.
        Save().SetBool("merge_tutorial_shown", true);
    }

    static SerializationContext& Save() { return SerializationContext::Default(); }
    static TutorialManager& Manager() { return Get<TutorialManager>("Tutorial"); }

    /// As board persistence announces the loaded board.
    void LoadBoard() {
        BoardInitializedEvent::Get(Grid().GetSlots()).SendGlobal(Channel::kBoard);
        Play(1.5);
    }

    /// "Tea1!" is locked.
    static void Lay(std::string_view what, int slot) {
        const auto prototype = ItemManager::InstantiateFromTemplate(Template(what.substr(0, what.find('!'))));
        if (what.ends_with('!')) prototype->AddComponent<Locked>();
        ItemManager::CreateItem(Slot(slot), prototype);
    }

    /// As the drop resolution sends a merge that the items have agreed to.
    void Merge(int from, int to) {
        auto merge = MergeEvent::Get(Slot(from), Slot(to));
        merge->result = EventResult::Success;
        merge.SendGlobal(Channel::kBoard);
        Play(1.5);
    }

    /// How many steps have started since this was last asked, with the step's index when one is given.
    int Started(std::string_view step = {}) {
        return m_Log.Take(LogLevel::Message, fmt::format("Started tutorial step {}", step));
    }
};

TEST_F(TutorialManagerTest, RunsItsStepsInOrderAndKeepsTheStepReached) {
    AddTutorial("Two");
    Lay("Tea1", 0);
    Lay("Tea1!", 1);
    Lay("Tea1", 2);
    Lay("Rock1", 4);
    Lay("Rock1", 8);
    LoadBoard();

    // The pair with the locked target, and of three equal items only the two that are taught with.
    EXPECT_EQ(Started("0"), 1);
    EXPECT_THAT(Touchable(), ElementsAre(0, 1));
    EXPECT_EQ(OverlayBubble(), kLockedText);
    EXPECT_NEAR(OverlaySpotlight().x, 100.0F / 1080, 1e-5F);
    EXPECT_NEAR(OverlaySpotlight().y, 50.0F / 1920, 1e-5F);
    EXPECT_NEAR(OverlaySpotlight().z, 0.2F * 0.2F, 1e-5F);
    EXPECT_FALSE(Save().Contains(kIndexKey));

    Merge(0, 1);
    EXPECT_EQ(Save().GetInt(kIndexKey, 0), 1);
    EXPECT_EQ(Started("1"), 1);
    EXPECT_THAT(Touchable(), ElementsAre(4, 8));

    // Dropped the other way round, the pair completes the step all the same.
    Merge(8, 4);
    EXPECT_EQ(Save().GetInt(kIndexKey, 0), 2);
    EXPECT_THAT(Touchable(), SizeIs(9));
    EXPECT_FALSE(Manager().Enabled());
    EXPECT_EQ(Started(), 0);

    // Kept at once: a game killed now does not play the last step again.
    Relaunch();
    EXPECT_EQ(Save().GetInt(kIndexKey, 0), 2);
}

TEST_F(TutorialManagerTest, AStepThatCannotBeginIsTriedAgainWhenTheBoardIsNextLoaded) {
    AddTutorial("Two");
    Lay("Tea1!", 0);
    Lay("Tea1!", 1);
    Lay("Tea3", 3);
    Lay("Tea3", 4);
    LoadBoard();
    EXPECT_EQ(Started(), 0);
    EXPECT_THAT(Touchable(), SizeIs(9));

    Lay("Tea1", 5);
    Play(1);
    EXPECT_EQ(Started(), 0) << "a change of the board does not try it";
    LoadBoard();
    EXPECT_EQ(Started("0"), 1);
    EXPECT_THAT(Touchable(), ElementsAre(0, 5));
    EXPECT_FALSE(Save().Contains(kIndexKey));

    // Announced again, the board leaves the running step as it is.
    LoadBoard();
    EXPECT_EQ(Started(), 0);
    EXPECT_FALSE(Save().Contains(kIndexKey));
    EXPECT_THAT(Touchable(), ElementsAre(0, 5));
}

TEST_F(TutorialManagerTest, OnlyAMergeOfItsOwnPairEndsAStep) {
    AddTutorial("Teas");
    Lay("Rock1", 0);
    Lay("Rock1", 1);
    Lay("Tea1", 4);
    Lay("Tea1", 5);
    LoadBoard();
    ASSERT_THAT(Touchable(), ElementsAre(4, 5));

    Merge(0, 1);
    auto refused = MergeEvent::Get(Slot(4), Slot(5));
    refused->result = EventResult::Canceled;
    refused.SendGlobal(Channel::kGame);
    Play(1);
    EXPECT_FALSE(Save().Contains(kIndexKey));
    EXPECT_THAT(Touchable(), ElementsAre(4, 5));

    Merge(5, 4);
    EXPECT_EQ(Save().GetInt(kIndexKey, 0), 1);
    EXPECT_THAT(Touchable(), SizeIs(9));
}

TEST_F(TutorialManagerTest, ShowsNothingWithoutStepsOrOnceThePlayerIsPastTheLast) {
    for (const auto& [steps, index] : {std::pair{"None", 0}, {"Two", 2}, {"Two", 7}}) {
        Relaunch();
        AddTutorial(steps);
        Save().SetInt(std::string(kIndexKey), index);
        Lay("Tea1", 0);
        Lay("Tea1", 1);
        LoadBoard();
        EXPECT_EQ(Started(), 0) << steps << " at " << index;
        EXPECT_THAT(Touchable(), SizeIs(9));
        EXPECT_FALSE(Manager().Enabled());
    }
}

}  // namespace
}  // namespace BoardManagement
