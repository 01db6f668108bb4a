/*
 * Runs screen transitions and counts frames to pin down when the cover is opaque, when the
 * caller's step runs and when the canvas goes off. A transition covers, runs its step, then
 * uncovers; Out and In do the two halves separately. Frames last 1/60 second unless a test says
 * otherwise, so the expected values follow from frame counts.
 */
#include <stdexcept>

#include "engine/device/Screen.h"
#include "framework/FrameworkTest.h"
#include "framework/interface/FadeInOut.h"

namespace OrrinCommon {
namespace {

constexpr float kTolerance = 0.001F;
constexpr Color kRed{1, 0, 0, 1};

// Reaches the overlay through its singleton on each call, so the same helpers serve both the
// default overlay and an authored one.
class FadeInOutTest : public FrameworkTest<> {
protected:
    static FadeInOut& Fader() { return *FadeInOut::Instance(); }
    static Image& Cover() { return *Fader().Node().GetComponentInChildren<Image>(); }
    static bool IsOn() { return Canvas::Shows(Cover().Node()); }

    int m_Covered = 0;
    const Action m_Count = Unowned([this] { ++m_Covered; });
};

TEST_F(FadeInOutTest, CoversTheScreenLoadsASceneBehindItAndUncovers) {
    WriteContent("scenes.yaml", "[Next]");
    WriteContent("scenes/Next.yaml", "- {name: Arrived}");
    Relaunch();
    // Each half ends between two frames: 25.2 of covering and 16.8 of uncovering.
    Fader().DoTransition(Unowned([this] {
        ++m_Covered;
        SceneManager::Get().LoadScene("Next");
    }));
    EXPECT_EQ(Cover().GetColor(), Color::Clear());

    Step(21);
    // 21 of 25.2 frames is 5/6 of the way, and the cover eases in as the square: 25/36.
    EXPECT_NEAR(Cover().GetColor().a, 25.0 / 36, kTolerance);
    EXPECT_EQ(Cover().GetTransform().WorldBounds(), Rect::Between(Vec2(0), Screen::Size() + Vec2(1)));
    // Frame 26 is past 25.2, so the cover is opaque, but the step waits for the next frame. The
    // scene change thus happens behind a cover that is already full.
    Step(5);
    EXPECT_EQ(Cover().GetColor(), Color::Black());
    EXPECT_EQ(m_Covered, 0);
    Step();
    EXPECT_EQ(m_Covered, 1);

    Step(2);
    EXPECT_EQ(Cover().GetColor(), Color::Black());
    EXPECT_TRUE(Node("Arrived").ActiveInHierarchy());
    Step();
    EXPECT_LT(Cover().GetColor().a, 1);
    // Frames 30 to 46 make 17 of uncovering, just over 16.8. The canvas goes off one frame after
    // the cover is clear.
    Step(16);
    EXPECT_EQ(Cover().GetColor(), Color::Clear());
    EXPECT_TRUE(IsOn());
    Step();
    EXPECT_FALSE(IsOn());
}

TEST_F(FadeInOutTest, UsesAnAuthoredOverlayAndLeavesItAloneWhenThereIsNoTime) {
    AddScene("- {name: Own, components: [Canvas: {}, FadeInOut: {}], children: [{name: Veil, components: [Image]}]}");
    Step();
    SceneManager::Get().UnloadScene("Test");
    Step(2);

    // A time as short as 0.009 counts as none: the step runs inside the call, and no frame passes
    // before the checks below.
    Fader().DoTransition(m_Count, 0.009F);
    Fader().Out(m_Count, 0, kRed);
    Fader().DoTransition({}, 0);
    EXPECT_EQ(m_Covered, 2);
    EXPECT_EQ(Cover().Name(), "Veil");
    EXPECT_EQ(Cover().GetColor(), Color::Clear());
    EXPECT_FALSE(IsOn());
}

TEST_F(FadeInOutTest, AShaderTransitionDrivesItsMaterialWhichTheNextCoverDrops) {
    auto& material = Resources::Create<Material>();
    const auto property = [&](const char* name) { return material.GetFloat(Material::PropertyToId(name)); };
    Fader().DoTransition(m_Count, 0.41F, kRed, 0.5F, material);
    Step(6);
    EXPECT_EQ(Cover().GetMaterial(), Ref<Material>(material));
    EXPECT_EQ(Cover().GetColor(), kRed);
    // Half of 0.41 seconds is 0.205, and six frames are 0.1. The material's progress is linear,
    // while the colour stays at full strength.
    EXPECT_NEAR(property("_Transition"), 0.1 / 0.205, kTolerance);
    EXPECT_EQ(property("_In"), 1);
    Step(8);
    EXPECT_EQ(m_Covered, 1);
    EXPECT_EQ(property("_In"), -1);
    Play(0.5);
    EXPECT_EQ(property("_Transition"), 0);
    EXPECT_FALSE(IsOn());

    Fader().Out(m_Count, 0.1F, Color::White());
    Play(1);
    EXPECT_EQ(m_Covered, 2);
    EXPECT_FALSE(Cover().GetMaterial());
    EXPECT_TRUE(IsOn());
    Fader().In(0.5F);
    Play(0.25);
    EXPECT_NEAR(Cover().GetColor().a, 0.5, kTolerance);
    EXPECT_EQ(Cover().GetColor().g, 1);
    Play(0.3);
    EXPECT_FALSE(IsOn());
}

TEST_F(FadeInOutTest, OverlappingTransitionsEachRunTheirStepAndTheFirstToEndUncovers) {
    // A share of 1 spends the whole time on covering, so the steps are due after about 2 and 0.2
    // seconds. The short one uncovers, yet the long one still runs its step later.
    Fader().DoTransition(m_Count, 2, kRed, 1);
    Fader().DoTransition(m_Count, 0.2F, kRed, 1);
    Play(0.5);
    EXPECT_EQ(m_Covered, 1);
    EXPECT_FALSE(IsOn());
    Play(2);
    EXPECT_EQ(m_Covered, 2);
}

TEST_F(FadeInOutTest, AFailingStepDoesNotLeaveTheScreenCovered) {
    Fader().DoTransition([] { throw std::runtime_error("jammed"); });
    Play(1);
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "jammed"), 1);
    EXPECT_FALSE(IsOn());
}

}  // namespace
}  // namespace OrrinCommon
