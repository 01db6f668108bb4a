/*
 * Plays the tutorial's hints over a small board and checks where the hand and the spotlight are
 * and which node a touch would reach. Tutorial is driven through static calls, which start
 * animations, and Play carries these forward. Touches are tested apart from the picture: HitAt
 * asks the raycasters, while IsDrawnAt reads what was last given to the material.
 */
#include "engine/animation/Tweens.h"
#include "engine/content/Resources.h"
#include "engine/text/Utf8.h"
#include "shell/ShellTest.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/tutorial/TutorialOverlay.h"

namespace Tutorials {
namespace {

// The least a touch target needs: it answers with the graphic on its own node.
class Slot final : public SceneBehaviour, public ITouchTarget {
public:
    Ref<Graphic> Raycaster() const override { return Node().GetComponent<Graphic>(); }
};

/// The overlay above two slots and a floor, on a screen twice as high as wide.
class TutorialTest : public Testing::ShellTest<Slot> {
protected:
    // The screen size and the material are set before the relaunch, and the scenes are added after
    // it, so that they belong to the new run.
    TutorialTest() {
        m_Options.screen.height = 2160;
        WriteContent("data/Spotlight.yaml", "Material: {}");
        Relaunch();
        AddScene(R"(
- name: Board
  components: [Canvas, GraphicRaycaster]
  children:
    - {name: Floor, rect: {anchor: fill}, components: [Image]}
    - {name: A, rect: {position: [-270, 540], size: 100}, components: [Image, Slot]}
    - {name: B, rect: {position: [270, 540], size: 100}, components: [Image, Slot]}
)");
        AddScene(Testing::kTutorialOverlay, "Shared");
        Tutorial::SetBoardSlots({Get<Slot>("Board/A"), Get<Slot>("Board/B")});
    }

    static Transform& A() { return Get<Transform>("Board/A"); }
    static Transform& B() { return Get<Transform>("Board/B"); }
    static Transform& Hand() { return Tutorial::GetHandTransform(); }
    static bool IsShown() { return Get<Canvas>("Overlay").Enabled(); }
    static float BubbleScale() { return Get<Transform>("Overlay/Bubble").LocalScale().x; }
    static std::string HitAt(Vec2 point) { return GraphicRaycaster::TopmostAt(point)->Name(); }
    static bool IsDrawnAt(const Vec4& focus) {
        const Vec4 drawn = Resources::Load<Material>("Spotlight")->GetVector(Material::PropertyToId("_Focus"));
        return glm::distance(drawn, focus) < 1e-5F;
    }
};

TEST_F(TutorialTest, OnlyTouchesInsideTheRoundSpotlightGetThrough) {
    Tutorial::SetFocusScreen({540, 1080, 0.12F, 0.5F});
    // The radius is 0.12 of the width, 129.6 pixels, so 128 is inside and 131 outside. The slanted
    // direction also has length 1, and tells a circle from a square.
    for (const Vec2& direction : {Vec2(1, 0), Vec2(0, 1), Vec2(-0.6F, -0.8F)}) {
        EXPECT_EQ(HitAt(Vec2(540, 1080) + 128.0F * direction), "Floor");
        EXPECT_EQ(HitAt(Vec2(540, 1080) + 131.0F * direction), "Darkness");
    }
    Play(0.6);
    // The centre is given as a fraction of the screen and the radius squared: 0.12 * 0.12 =
    // 0.0144. The touches above were already right before any of this was animated.
    EXPECT_TRUE(IsDrawnAt({0.5F, 0.5F, 0.0144F, 0.003F}));

    Tutorial::HideFocus();
    EXPECT_TRUE(IsShown());
    EXPECT_EQ(HitAt({5, 5}), "Floor");
}

TEST_F(TutorialTest, TheSpotlightFollowsItsTargetUntilItArrivesOrIsHidden) {
    Tutorial::SetFocusTarget(A(), 0.2F, 0.02F);
    Play(0.3);
    A().SetPosition({270, 540, 0});
    Play(0.3);
    A().SetPosition({900, 2000, 0});
    Play(0.3);
    // The first move is followed: 270 / 1080 and 540 / 2160 are both 0.25. The second comes after
    // the arrival, so the light stays and A is left in the dark.
    EXPECT_TRUE(IsDrawnAt({0.25F, 0.25F, 0.04F, 0.003F}));
    EXPECT_EQ(HitAt({270, 540}), "Floor");
    EXPECT_EQ(HitAt(A().Position()), "Darkness");

    Tutorial::ShowHand();
    Tutorial::SetFocusTarget(B(), 0.2F, 0.02F);
    Play(0.1);
    Tutorial::HideFocus();
    Play(1);
    // The light was hidden on its way to B and must not go on there. It ends in the middle with a
    // squared radius of 3, about 1.7 widths, which reaches beyond the corners at about 1.1.
    EXPECT_TRUE(IsDrawnAt({0.5F, 0.5F, 3, 0.003F}));
    EXPECT_EQ(HitAt({5, 5}), "Floor");
}

TEST_F(TutorialTest, TheOverlayStaysWhileTheHandOrTheSpotlightDoes) {
    Tutorial::ShowBubble();
    EXPECT_FALSE(IsShown());

    Tutorial::ShowHand();
    Tutorial::ShowFocus();
    Tutorial::HideHand();
    Play(1);
    EXPECT_TRUE(IsShown());
    EXPECT_EQ(Get<Image>("Overlay/Hand").GetColor().a, 0);

    Tutorial::HideFocus();
    Play(0.4);
    // The hand returns after the overlay was told to go. The full second that follows would show
    // up any part of that hiding which still took effect.
    Tutorial::ShowHand();
    Play(1);
    EXPECT_TRUE(IsShown());
    EXPECT_EQ(Get<CanvasGroup>("Overlay").Alpha(), 1);
    EXPECT_EQ(Get<Image>("Overlay/Hand").GetColor().a, 1);

    Tutorial::HideHand();
    Play(0.5);
    EXPECT_FALSE(IsShown());
}

TEST_F(TutorialTest, TheLastOfACountedGestureEndsTheWholeHint) {
    Tutorial::SetBubbleText("Tap");
    Tutorial::SetFocusTarget(A(), 0.2F, 0);
    Tutorial::DisableAllGraphicRaycastersExcept(A());
    Tutorial::HandClick(A(), 2);

    // One click takes 1.15 s, so this is 0.25 s into the second, with the hand pressed down. The
    // next check, at 2.25 s, is just before the end at 2.3 s, and touches are still held back.
    Play(1.15 + 0.25);
    EXPECT_NEAR(Hand().LocalScale().x, 0.75F, 0.01F);
    Play(0.85);
    EXPECT_EQ(HitAt(B().Position()), "Darkness");
    Play(1);
    EXPECT_FALSE(IsShown());
    EXPECT_EQ(BubbleScale(), 0);
    EXPECT_EQ(HitAt(B().Position()), "B");
}

TEST_F(TutorialTest, TheHandFollowsItsTargetsAndOutlivesThem) {
    Tutorial::HandDrag(A(), B(), kEndless);
    B().SetPosition({270, 620, 0});
    Play(1.2 + 0.4);
    // B moves after the call, so the hand has to read the target as it goes. Halfway from A at
    // 1620 to B at 620 is 1120.
    EXPECT_NEAR(Hand().Position().y, 1120, 1);
    Play(0.6);
    EXPECT_EQ(Hand().Position(), B().Position());

    Tutorial::HandClick(A(), kEndless);
    A().SetPosition({100, 200, 0});
    // One frame lets the hand see A's new place before A is destroyed. That frame is taken off the
    // wait below, which ends in the press of the eleventh click.
    Step();
    Destroy(A().Node());
    Play(10 * 1.15 + 0.25 - kFrameTime);
    EXPECT_EQ(Hand().Position(), Vec3(100, 200, 0));
    EXPECT_NEAR(Hand().LocalScale().x, 0.75F, 0.01F);
    EXPECT_TRUE(IsShown());
}

TEST_F(TutorialTest, PlacingTheHandStopsItsGestureAndTheCallersOwnTweens) {
    Tutorial::HandClick(A(), 1);
    // Placing the hand ends the click and returns the transform, on which the caller starts an
    // endless tween. The second placing must stop that too, or the hand would not rest at (30,
    // 40).
    Tweens::Move(Tutorial::SetHandPosition({1, 2, 0}), {500, 500, 0}, 1).SetLoops(kEndless);
    Play(0.5);
    Tutorial::SetHandPosition({30, 40, 0});
    Play(3);

    EXPECT_EQ(Hand().Position(), Vec3(30, 40, 0));
    EXPECT_EQ(Get<Image>("Overlay/Hand").GetColor().a, 1);
}

TEST_F(TutorialTest, ANewTextReplacesTheOldAndIsTypedInWholeCharacters) {
    const auto& label = Get<Text>("Overlay/Bubble");
    Tutorial::SetBubbleText("The first text");
    Play(0.7);
    // Sixteen characters but more bytes, so a cut by bytes could split one of them.
    const std::string text = "Café crème — 5 €";
    Tutorial::SetBubbleText(text);
    Play(0.25);
    EXPECT_EQ(label.GetText(), "");
    EXPECT_EQ(BubbleScale(), 1);

    for (int frame = 1; frame <= 54; ++frame) {
        Step();
        ASSERT_EQ(label.GetText(), FirstCharacters(text, CountCharacters(label.GetText())));
        // The characters come evenly over 54 frames, so frame 27 shows 8. The tolerance allows for
        // rounding to a whole character.
        ASSERT_NEAR(CountCharacters(label.GetText()), 16 * frame / 54.0, 0.51);
    }
}

TEST_F(TutorialTest, TouchesComeBackLateAndNotOverANewerHint) {
    auto& raycaster = Get<GraphicRaycaster>("Board");
    auto& lost = SceneNode::Create("Lost").AddComponent<GraphicRaycaster>();
    Tutorial::SetAllGraphicRaycasters({raycaster, lost});
    // The list now holds a raycaster that is gone. The calls below must get past it, and at the
    // end only the living one is listed.
    Destroy(lost);

    raycaster.SetEnabled(false);
    Tutorial::HideAll();
    // Hiding everything gives the touches back after a delay, but this newer limit to A has to
    // win: a second later B is still passed over and the floor behind it is hit.
    Tutorial::DisableAllGraphicRaycastersExcept(A());
    Play(1);
    EXPECT_EQ(HitAt(A().Position()), "A");
    EXPECT_EQ(HitAt(B().Position()), "Floor");

    // Switched off by hand so that the moment it comes back can be seen, between 0.2 and 0.3 s
    // after the call.
    raycaster.SetEnabled(false);
    Tutorial::EnableAllGraphicRaycasters();
    Play(0.2);
    EXPECT_FALSE(raycaster.Enabled());
    Play(0.1);
    EXPECT_EQ(HitAt(B().Position()), "B");
    EXPECT_THAT(Tutorial::AllGraphicRaycasters(), testing::SizeIs(1));
}

}  // namespace
}  // namespace Tutorials
