/*
 * Drives the popup window through simulated frames and checks what a player could see and touch.
 * The tests make requests with Show, SendExit or taps, let time run with Play or Step, and read
 * the outcome from the popup's state and the nodes of the scene. Most checks sit shortly before or
 * after a transition ends, so the durations passed to Play matter.
 */
#include "shell/popup/PopupTest.h"

#include <stdexcept>

namespace OrrinTemplateProjects::UI {
namespace {

TEST_F(PopupTest, ContentIsFittedIntoTheWindowAndHandedBackWhenAnotherComes) {
    EXPECT_TRUE(IsClosed());
    Show(m_A);
    Play(0.35);
    EXPECT_EQ(State(), Popup::State::Opening);
    Play(0.05);
    EXPECT_TRUE(Shows(m_A));
    EXPECT_FLOAT_EQ(Get<Image>("Window/Dimmer").GetColor().a, 0.06F);
    EXPECT_EQ(m_A->GetTransform().WorldCorners(), Get<Transform>("Window/Panel").WorldCorners());
    EXPECT_EQ(m_A->Child(0).GetTransform().Size(), Vec2(100));
    // A has no layout group in its scene, so the one found here was given to it on the way into
    // the window. B brings its own, and further down must still have just that one.
    EXPECT_EQ(m_A->GetComponent<LayoutGroup>()->Padding().left, 20);

    Show(m_B);
    Play(0.7);
    EXPECT_TRUE(Shows(m_B));
    EXPECT_THAT(m_B->GetComponents<LayoutGroup>(), testing::SizeIs(1));
    EXPECT_FALSE(m_A->Parent());
    EXPECT_FALSE(m_A->ActiveSelf());
}

TEST_F(PopupTest, TheLatestRequestEndsUpShownAndClosableWheneverItArrives) {
    // One life of a popup: it opens, is told to close in a while, waits, closes, and is gone.
    constexpr int kExitFrame = 30;
    // The exit is sent in frame 30, so it takes part only in rounds whose arrival is above 30.
    constexpr int kLastFrame = 70;
    for (int arrival = 0; arrival <= kLastFrame; ++arrival) {
        SCOPED_TRACE(arrival);
        Show(m_A, false, false);
        for (int frame = 0; frame < arrival; ++frame) {
            if (frame == kExitFrame) SendExit(0.2F);
            Step();
        }
        Show(m_B, false, false);
        Show(m_A, false, false);
        Show(m_B);
        Play(2);
        ASSERT_TRUE(Shows(m_B));
        ASSERT_TRUE(Get<Image>("Window/Panel").Enabled());

        // Even arrivals close by the button and odd ones by the dimmer, so both ways out are
        // tried.
        arrival % 2 == 0 ? Tap("Window/Panel/Exit") : Tap(kBesideTheWindow);
        Play(0.4);
        ASSERT_TRUE(IsClosed());
        ASSERT_FALSE(m_B->ActiveSelf());
    }
}

TEST_F(PopupTest, RequestsOfOneFrameMakeOneOpening) {
    Show(m_A);
    Show(m_B);
    Play(0.4);
    EXPECT_TRUE(Shows(m_B));
}

TEST_F(PopupTest, AWaitedCloseIsOnlyForThePopupThatWasShown) {
    Show(m_A);
    SendExit(0);
    Play(1);
    ASSERT_TRUE(Shows(m_A)) << "an exit while it opens is ignored";

    SendExit(1);
    // Showing A again has to cancel the exit still waiting, or the window would be closed within
    // the two seconds that follow.
    Show(m_A);
    Play(2);
    ASSERT_TRUE(Shows(m_A));

    SendExit(0.7F);
    SendExit(0.9F);
    Play(0.65);
    EXPECT_TRUE(Shows(m_A));
    Play(0.4);
    EXPECT_TRUE(IsClosed());
}

TEST_F(PopupTest, APopupWithoutAnExitCannotBeLeftUntilItIsGivenOne) {
    Show(m_A, false, false);
    Play(0.5);
    ASSERT_GT(Get<Transform>("Window/Panel/Exit").LocalScale().x, 0);
    // The button still has a size at this moment, so the tap is refused and does not merely miss.
    Tap("Window/Panel/Exit");
    Tap(kBesideTheWindow);
    Play(1);
    EXPECT_TRUE(Shows(m_A));
    EXPECT_EQ(Get<Transform>("Window/Panel/Exit").LocalScale().x, 0);

    Popup::ToggleExit(true);
    Play(1);
    Tap("Window/Panel/Exit");
    Play(0.4);
    EXPECT_TRUE(IsClosed());
}

TEST_F(PopupTest, ContentThatMakesWayKeepsItsOwnSwitchesToTheEnd) {
    Show(m_A, false, false);
    Play(1);
    Show(m_B);
    Play(0.25);
    // A is still leaving after 0.25 s, so its two false switches must hold although B asked for
    // true.
    EXPECT_FALSE(Get<Image>("Window/Panel").Enabled());
    EXPECT_EQ(Get<Transform>("Window/Panel/Exit").LocalScale().x, 0);
}

TEST_F(PopupTest, ContentCanBeTouchedOnlyWhileAnExitWouldBeHeard) {
    int clicks = 0;
    SceneNode& button = m_A->Child(0);
    button.GetComponent<Button>()->OnClick().AddListener(Action{m_A, [&clicks] { ++clicks; }});

    Show(m_A);
    Play(0.2);
    Tap(button);
    Play(0.2);
    Tap(button);
    SendExit(0);
    Play(0.1);
    Tap(button);
    // Only the second tap counts: the first comes during the opening, the third after the exit.
    EXPECT_EQ(clicks, 1);
}

TEST_F(PopupTest, ContentThatCannotBeBuiltLeavesTheWindowClosedAndUsable) {
    Show(m_A);
    Play(1);
    Popup::Show([]() -> Ref<SceneNode> { throw std::runtime_error("No beans"); }, false, false);
    Play(1);
    EXPECT_TRUE(IsClosed());
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "No beans"), 1);

    Show(m_B);
    Play(1);
    EXPECT_TRUE(Shows(m_B));
}

}  // namespace
}  // namespace OrrinTemplateProjects::UI
