/*
 * Drives a simulated pointer frame by frame and checks what three readers make of it. KInput is
 * static and measures a swipe from the press, SwipeInput moves its anchor along after each report,
 * and DragInput turns the last movement into an axis value. The two input objects must be updated
 * after every pointer step, because they take their readings in Update.
 */
#include <vector>

#include "framework/FrameworkTest.h"
#include "framework/input/DragInput.h"
#include "framework/input/KInput.h"
#include "framework/input/SwipeInput.h"

namespace OrrinCommon {
namespace {

using testing::ElementsAre;

/// On a screen 1080 wide, a ninth of the width is 120 pixels.
constexpr float kSensitivity = 9;

class TouchInputTest : public FrameworkTest<> {
protected:
    TouchInputTest() { AddScene("[]"); }
};

TEST_F(TouchInputTest, KInputReportsOneSwipePerPressOnceThePointerHasTravelledFromThePress) {
    KInput::Initialize();
    Press({100, 500});
    EXPECT_TRUE(KInput::GetMouseButtonDown(3));
    EXPECT_EQ(KInput::MouseDownPosition(), Vec3(100, 500, 0));
    EXPECT_EQ(KInput::MousePreviousPosition(), Vec3(100, 500, 0));
    EXPECT_EQ(KInput::GetDrag({1, 0, 0}, kSensitivity), 0);

    // 119 pixels from the press is one short of the threshold; the next move reaches exactly 120,
    // which already counts.
    MoveTo({219, 500});
    EXPECT_FALSE(KInput::MouseDown());
    EXPECT_TRUE(KInput::GetMouseButton(0));
    EXPECT_EQ(KInput::GetSwipe(kSensitivity, true), 0);
    MoveTo({220, 500});
    EXPECT_EQ(KInput::MouseDelta(), Vec3(1, 0, 0));
    // The last move was 1 pixel, so this is 1 * 2 * 9 / 1080: the length of the axis scales the
    // drag.
    EXPECT_FLOAT_EQ(KInput::GetDrag({2, 0, 0}, kSensitivity), 2 * kSensitivity / 1080);
    // This call uses up the one swipe of the press, so the same question in the next line gets 0.
    EXPECT_EQ(KInput::GetSwipe({-1, 0, 0}, kSensitivity, true), -1);
    EXPECT_EQ(KInput::GetSwipe(kSensitivity, true), 0);
    // Without waiting for a release, it reports for as long as the pointer stays that far.
    EXPECT_EQ(KInput::GetSwipe(kSensitivity, false), 1);
    EXPECT_EQ(KInput::GetSwipe(kSensitivity, false), 1);
    EXPECT_EQ(KInput::GetSwipe({0, 1, 0}, kSensitivity, false), 0);

    Release();
    EXPECT_TRUE(KInput::GetMouseButtonUp(0));
    EXPECT_FALSE(KInput::MouseHold());
    EXPECT_EQ(KInput::GetSwipe(kSensitivity, false), 0);
    EXPECT_EQ(KInput::GetDrag({1, 0, 0}, kSensitivity), 0);

    // A new press makes a swipe possible again: from 500 to 380 is -120 pixels.
    Press({500, 500});
    MoveTo({380, 500});
    EXPECT_EQ(KInput::GetSwipe(kSensitivity, true), -1);
}

TEST_F(TouchInputTest, ASwipeInputMovesItsAnchorWithEachSwipeAndCountsTheOtherWay) {
    const auto swipes = [this](bool requireRelease, float step) {
        SwipeInput swipe(kSensitivity);
        swipe.SetRequireRelease(requireRelease);
        std::vector<int> reported;
        const float start = step > 0 ? 200 : 800;
        Press({start, 500});
        swipe.Update();
        // With steps of 17 the threshold is first passed at step 8, after 136 pixels, then at 16,
        // 24 and 32; the last four steps fall short.
        for (int i = 1; i <= 36; ++i) {
            MoveTo({start + step * static_cast<float>(i), 500});
            if (const int result = swipe.Update()) reported.push_back(result);
        }
        Release();
        EXPECT_EQ(swipe.Update(), 0);
        return reported;
    };
    // 360 pixels, slowly.
    EXPECT_THAT(swipes(false, 10), ElementsAre(-1, -1, -1));
    EXPECT_THAT(swipes(true, 10), ElementsAre(-1));
    EXPECT_THAT(swipes(false, -10), ElementsAre(1, 1, 1));
    // Each anchor is where a swipe was reported, so what went beyond the threshold is not carried over: 612 pixels
    // in steps of 17 make four swipes, not five.
    EXPECT_THAT(swipes(false, 17), ElementsAre(-1, -1, -1, -1));
}

TEST_F(TouchInputTest, ADragInputMeasuresOnlyTheMovementOfAHeldPointerAfterItsPress) {
    DragInput drag;
    Step();
    drag.Update();
    EXPECT_EQ(drag.GetAxis({1, 0, 0}), 0);

    Press({100, 100});
    drag.Update();
    EXPECT_EQ(drag.GetAxis({1, 0, 0}), 0);
    MoveTo({154, 100});
    drag.Update();
    EXPECT_EQ(drag.MouseDelta(), Vec3(54, 0, 0));
    // 0.5 is 54 * 10 / 1080. Doubling the axis does not double the result here, unlike in
    // KInput::GetDrag.
    EXPECT_FLOAT_EQ(drag.GetAxis({2, 0, 0}), 0.5F);
    // The scale is applied in GetAxis, so a change of mode counts at once for a movement that was
    // already taken in.
    drag.SetInputScaleMode(InputScaleMode::SensitivityPerHeight);
    EXPECT_FLOAT_EQ(drag.GetAxis({1, 0, 0}), 54.0F * 10 / 1920);

    Release();
    drag.Update();
    EXPECT_EQ(drag.GetAxis({1, 0, 0}), 0);
    drag.Reset();
    EXPECT_EQ(drag.MouseDelta(), Vec3(0));
}

}  // namespace
}  // namespace OrrinCommon
