/*
 * Checks the bar that shows the progress within the current level, using a table where level n
 * starts at 10 x (n - 1) experience. The tests change the level or the experience, play until the
 * fill has ended, then read back the slider and the label. Experience below the start of the level
 * is raised to it, so a case can also change the variable that it set.
 */
#include <string>

#include "economy/levels/ExperienceBar.h"
#include "economy/levels/LevelProgressionTest.h"
#include "engine/ui/Slider.h"

namespace UI {
namespace {

// Playing this long brings the fill to its target; a check made sooner sees it on the way.
constexpr float kFillSeconds = 0.5F;
constexpr float kNear = 0.01F;

/// The bar with its label over the level table of ten experience a level.
class ExperienceBarTest : public LevelProgression::LevelProgressionTest {
protected:
    void LaunchWithBar() {
        Launch(R"(
- name: Bar
  components: [Image, Slider: {interactable: false},
               ExperienceBar: {expSlider: ., m_Experience: Variables/Experience, m_ExpText: ./Label}]
  children: [{name: Label, components: [Text]}])");
    }

    static float Shown() { return Get<Slider>("Bar").Value(); }
    static std::string Label() { return Get<Text>("Bar/Label").GetText(); }
};

TEST_F(ExperienceBarTest, ShowsTheShareOfTheLevelEarnedAndIsFullAtTheTop) {
    // Level 3 starts at 20, so 25 is 5 of 10. At the top nothing is left to earn: the label is
    // empty and the bar full.
    const struct {
        int level;
        int experience;
        const char* label;
        float shown;
        /// Raised to the start of its level when below it.
        int experienceAfter;
    } cases[] = {
        {1, 0, "0/10", 0, 0},
        {3, 25, "5/10", 0.5F, 25},
        {3, 5, "0/10", 0, 2 * kStep},
        {kTopLevel, 9999, "", 1, 9999},
        {kTopLevel, 5, "", 1, kRows * kStep},
        {kTopLevel + 20, 0, "", 1, 0},
    };
    for (const auto& each : cases) {
        Relaunch();
        Variable::EnsureInitialized();
        // Set before the bar exists, so the cases test its starting state and not its answer to a
        // change.
        LevelVariable().SetValue(each.level);
        Experience().SetValue(each.experience);
        LaunchWithBar();
        Play(kFillSeconds);
        EXPECT_EQ(Label(), each.label) << each.level << " " << each.experience;
        EXPECT_NEAR(Shown(), each.shown, kNear) << each.level << " " << each.experience;
        EXPECT_EQ(Experience().Value(), each.experienceAfter) << each.level << " " << each.experience;
    }
}

TEST_F(ExperienceBarTest, FollowsEveryChangeAndRefillsFromEmptyAfterALevelUp) {
    LaunchWithBar();
    Gain(5);
    Play(kFillSeconds);
    EXPECT_EQ(Label(), "5/10");
    EXPECT_NEAR(Shown(), 0.5F, kNear);

    Gain(kStep);
    EXPECT_EQ(LevelVariable().Value(), 2);
    // 15 experience is 5 of 10 again, so the end value cannot tell a refill from a bar that never
    // moved; the low value after one frame can.
    Step();
    EXPECT_LT(Shown(), 0.1F);
    Play(kFillSeconds);
    EXPECT_EQ(Label(), "5/10");
    EXPECT_NEAR(Shown(), 0.5F, kNear);

    // Level 4 starts at 30, above the 15 earned so far, so the experience is raised and the bar
    // empties.
    LevelVariable().SetValue(4);
    Play(kFillSeconds);
    EXPECT_EQ(Label(), "0/10");
    EXPECT_NEAR(Shown(), 0, kNear);
    EXPECT_EQ(Experience().Value(), 3 * kStep);
}

TEST_F(ExperienceBarTest, AGainBeyondTheLevelsOfOneChangeShowsAllThatIsEarnedUntilTheOthersCome) {
    LaunchWithBar();
    // Four levels at most rise with one change: level 5 starts at 40 and needs 10 more.
    Gain(6 * kStep);
    Play(kFillSeconds);
    EXPECT_EQ(LevelVariable().Value(), 5);
    EXPECT_EQ(Label(), "20/10");
    EXPECT_NEAR(Shown(), 1, kNear);

    // With 61 in all, this change brings the two levels still owed, and level 7 starts at 60.
    Gain(1);
    Play(kFillSeconds);
    EXPECT_EQ(LevelVariable().Value(), 7);
    EXPECT_EQ(Label(), "1/10");
    EXPECT_NEAR(Shown(), 0.1F, kNear);
}

TEST_F(ExperienceBarTest, StartsFromTheValueThatItShowedLast) {
    LaunchWithBar();
    Gain(5);
    Play(kFillSeconds);
    // The bar leaves its value to the next commit.
    Experience().SetValue(8);
    Variable::SavePrefsStore();
    Step();

    Relaunch();
    LaunchWithBar();
    // Near the 0.5 shown before, not 0 or the new 0.8. The wider margin allows for a fill that has
    // already begun.
    EXPECT_NEAR(Shown(), 0.5F, 0.1F);
    Play(kFillSeconds);
    EXPECT_NEAR(Shown(), 0.8F, kNear);
}

}  // namespace
}  // namespace UI
