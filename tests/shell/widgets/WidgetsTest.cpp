/*
 * Drives widgets of the shell through scenes written as YAML: a test adds a scene, lets simulated
 * frames pass, and reads positions, sizes or clips back. The menu's fixture builds one scene for
 * its tests and compares it with two states of rest, folded and unfolded. The remaining tests
 * bring their own scenes. Widgets act over several frames, so the number of steps before an
 * expectation is part of what is tested.
 */
#include <cmath>

#include "engine/animation/SkeletonGraphic.h"
#include "engine/device/Screen.h"
#include "engine/ui/Toggle.h"
#include "shell/layout/LayoutTest.h"
#include "shell/widgets/ToggleMenu.h"

namespace UI {
namespace {

using testing::HasSubstr;

class ToggleMenuTest : public LayoutTest {
protected:
    void SetUp() override {
        AddScene(R"(
- name: Menu
  components:
    - ToggleMenu:
        {gear: ./Gear, bg: ./Back, height0: 90, height1: 300, items: [{transform: ./Sound, targetPosition: [10, -100]}]}
  children:
    - {name: Back, rect: {size: [80, 5]}}
    - {name: Sound}
    - {name: Gear, rect: {position: [10, 20]}}
)");
        Step();
    }

    static ToggleMenu& Menu() { return Get<ToggleMenu>("Menu"); }

    // Folded, the entry sits at (10, 20), where the gear is, with scale 0; unfolded, it is at its
    // targetPosition with scale 1. The background keeps its width of 80 and only changes height,
    // between height0 and height1.
    static void ExpectAtRest(bool isUnfolded) {
        EXPECT_EQ(At("Menu/Sound").AnchoredPosition(), Vec2(10, isUnfolded ? -100 : 20));
        EXPECT_EQ(At("Menu/Sound").LocalScale(), Vec3(isUnfolded ? 1 : 0));
        EXPECT_EQ(At("Menu/Back").Size(), Vec2(80, isUnfolded ? 300 : 90));
        // Half a turn may read back as 180 or as -180, so the sign is dropped.
        EXPECT_NEAR(std::abs(At("Menu/Gear").LocalEulerAngles().z), isUnfolded ? 180 : 0, 0.01);
    }
};

TEST_F(ToggleMenuTest, FoldsItselfFourSecondsAfterTheLastUnfolding) {
    ExpectAtRest(false);
    Menu().OnClick();
    Play(2);
    ExpectAtRest(true);

    // Folding and unfolding again starts the wait anew: the menu is still open 3.9 seconds later,
    // though 5.9 have passed since the first click.
    Menu().OnClick();
    Menu().OnClick();
    Play(3.9);
    ExpectAtRest(true);
    Play(0.5);
    ExpectAtRest(false);
    Play(4);
    ExpectAtRest(false);
}

TEST_F(ToggleMenuTest, ToggledOnTheWayItsEntriesStartFromTheFarEnd) {
    Menu().OnClick();
    Play(0.1);
    Menu().OnClick();
    // No frame runs between the second click and these lines, so the jump to the unfolded place
    // and scale has to happen within OnClick itself.
    EXPECT_EQ(At("Menu/Sound").AnchoredPosition(), Vec2(10, -100));
    EXPECT_EQ(At("Menu/Sound").LocalScale(), Vec3(1));
    Play(0.35);
    ExpectAtRest(false);
}

using WidgetsTest = LayoutTest;

TEST_F(WidgetsTest, TheOrderAreaIsSizedAndPlacedOnce) {
    Screen::Configure({.height = 2400});
    AddScene(R"(
- name: Page
  components: [Canvas, OrderCanvasScaler: {selfTransform: ./Area, posTarget: ./Target, posHelper: ./Helper}]
  children:
    - {name: Area, rect: {anchor: top, size: [800, 1]}}
    - {name: Helper, rect: {anchor: top}}
    - {name: Target, rect: {anchor: bottom-left}}
)");
    Step(3);
    At("Page/Target").SetAnchoredPosition({500, 2000});
    Step(3);
    // Once the area is placed, a further move of the target must leave it where it is.
    At("Page/Target").SetAnchoredPosition({0, 0});
    Step(10);
    // Left, bottom, right and top: 800 wide from 100 to 900, with the top edge at the 2000 that
    // the target had before its last move.
    EXPECT_THAT(EdgesOf("Page/Area"), Near(100, 2000 - 178.75F, 900, 2000));
}

TEST_F(WidgetsTest, TheClipStartsOnTheThirdFrame) {
    WriteContent("data/Cup.yaml", "SkeletonData: {bones: [{name: root}], clips: [{name: hop, duration: 1}]}");
    AddScene("- {name: Cup, components: [SkelvaneAnimation: {anim: hop}, SkeletonGraphic: {skeleton: Cup}]}");
    const auto& cup = Get<SkeletonGraphic>("Cup");
    // Checking after two frames as well shows that the clip does not start too early.
    Step(2);
    EXPECT_EQ(cup.CurrentClip(0), nullptr);
    Step();
    EXPECT_EQ(cup.CurrentClip(0), cup.FindClip("hop"));
}

TEST_F(WidgetsTest, AnEventSwitchesTheSize) {
    AddScene(R"(
- name: Gap
  components:
    - RectTransformSizeToggler: {OffSize: [1, 2]}
    - Toggle: {onValueChanged: {call: RectTransformSizeToggler.Toggle}}
)");
    Get<Toggle>("Gap").SetIsOn(true);
    // The scene gives only OffSize, so this size is a default and not content.
    EXPECT_EQ(At("Gap").Size(), Vec2(0, 40));
    Get<Toggle>("Gap").SetIsOn(false);
    EXPECT_EQ(At("Gap").Size(), Vec2(1, 2));
}

TEST_F(WidgetsTest, IncompleteContentIsRefused) {
    // The skeleton has a bone but no clips, which the last case relies on.
    WriteContent("data/Cup.yaml", "SkeletonData: {bones: [{name: root}]}");
    const struct {
        const char* components;
        const char* complaint;
    } cases[] = {
        {"ToggleMenu: {gear: .}", "its gear and its bg"},
        {"ToggleMenu: {gear: ., bg: ., items: [{targetPosition: 1}]}", "needs a transform"},
        {"OrderCanvasScaler: {selfTransform: ., posTarget: .}", "posHelper"},
        {"SkelvaneAnimation: {anim: hop}, SkeletonGraphic: {skeleton: Cup}", "no clip 'hop'"},
    };
    for (const auto& each : cases) {
        // Doubled braces are fmt's escape for single ones, so the first case reads - {name: A,
        // components: [ToggleMenu: {gear: .}]}. If nothing is thrown, the note that comes back
        // lacks the fragment and the case fails.
        EXPECT_THAT(ContentErrorOf([&] { AddScene(fmt::format("- {{name: A, components: [{}]}}", each.components)); }),
                    HasSubstr(each.complaint));
    }
}

}  // namespace
}  // namespace UI
