/*
 * Scrolls a tall list, and a sideways row nested in it, by drag, fling and wheel, and checks where
 * the contents come to rest. Open() starts a fresh run with the scene and counts the clicks of the
 * button behind the list. The last test drives ScrollMotion alone, without a scene, to compare
 * frame rates.
 */
#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "support/GestureTest.h"

namespace Engine {
namespace {

// The view is 1000 high and the row takes its top 300, so y 900 is on the row and y 300 below it.
constexpr Vec2 kOnList{500, 300};
constexpr Vec2 kOnRow{500, 900};

/// A list that can travel 3000 up, whose first entry is a row that can travel 1000 to the left. Both are buttons.
class ScrollViewTest : public Testing::GestureTest {
protected:
    // The extra fields go inside the braces of the list's ScrollView. Left empty, they leave a
    // trailing comma, which YAML allows there.
    void Open(const std::string& listFields = "") {
        Relaunch();
        AddScene(R"(
- name: Ui
  components: [InputDispatcher: {}, Canvas: {}, GraphicRaycaster: {}]
  children:
    - name: List
      rect: {anchor: bottom-left, size: [1000, 1000]}
      children:
        - name: Content
          rect: {anchor: top, size: [1000, 4000]}
          components: [Image: {}, Button: {}]
          children:
            - name: Row
              rect: {anchor: top, size: [1000, 300]}
              components: [ScrollView: {content: ./Cards, horizontal: true, vertical: false}]
              children: [{name: Cards, rect: {anchor: left, size: [2000, 300]}, components: [Image: {}]}]
      components: [ScrollView: {content: ./Content, )" +
                 listFields + "}]");
        m_Clicks = 0;
        Get<Button>("Ui/List/Content").OnClick().AddListener({&List(), [this] { ++m_Clicks; }});
    }

    static ScrollView& List() { return Get<ScrollView>("Ui/List"); }
    static float Scrolled() { return List().Content()->AnchoredPosition().y; }
    // The row's content moves to the left, so the sign is turned to make travel count upwards from
    // 0.
    static float RowScrolled() { return -Get<ScrollView>("Ui/List/Content/Row").Content()->AnchoredPosition().x; }

    void DragAndRest(Vec2 from, Vec2 way) {
        Press(from);
        SlideTo(from + way);
        // Holding still before the release lets the speed die away, so that no fling follows.
        Play(0.5);
        Release();
    }

    int m_Clicks = 0;
};

TEST_F(ScrollViewTest, FollowsTheFingerAndTakesTheClickFromAButton) {
    Open();
    Tap(kOnList);
    Press(kOnList);
    // The button takes the press first and gives it up once the slide has become a drag. The one
    // click counted below is the tap's.
    EXPECT_TRUE(Get<Button>("Ui/List/Content").IsPressed());
    SlideTo(kOnList + Vec2(60, 300), 60);
    EXPECT_FALSE(Get<Button>("Ui/List/Content").IsPressed());
    Play(0.5);
    Release();
    Play(1);

    EXPECT_EQ(m_Clicks, 1);
    // The 60 sideways are dropped, since the list scrolls vertically. 1 - 300 / 3000 = 0.9, so 1
    // is the top.
    EXPECT_EQ(List().Content()->AnchoredPosition(), Vec2(0, 300));
    EXPECT_FLOAT_EQ(List().NormalizedPosition().y, 0.9F);
}

TEST_F(ScrollViewTest, AFlingCoastsToATrueRestUnlessItIsCaught) {
    Open();
    int changes = 0;
    List().OnValueChanged().AddListener({&List(), [&changes](Vec2) { ++changes; }});
    Drag(kOnList, kOnList + Vec2(0, 300));
    Play(3);
    EXPECT_GT(Scrolled(), 1000);
    EXPECT_GT(std::exchange(changes, 0), 60);
    // Coasting must really end, not creep on in steps too small to see.
    Play(1);
    EXPECT_EQ(changes, 0);

    Drag(kOnList, kOnList + Vec2(0, 300));
    const float caughtAt = Scrolled();
    // The press stops the list where it is, and a tap that catches it does not click the button.
    Tap(kOnList);
    Play(1);
    EXPECT_EQ(Scrolled(), caughtAt);
    EXPECT_EQ(m_Clicks, 0);

    Open("inertia: false");
    Drag(kOnList, kOnList + Vec2(0, 300));
    Play(1);
    EXPECT_EQ(Scrolled(), 300);
}

TEST_F(ScrollViewTest, EndsGiveAndSpringBackOrHoldFast) {
    Open();
    // Pulled past its start, the list follows by less than the finger's 200.
    DragAndRest(kOnList, {0, -200});
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
    Play(1);
    EXPECT_EQ(Scrolled(), 0);

    List().SetVerticalNormalizedPosition(0);
    EXPECT_EQ(Scrolled(), 3000);
    // Content of 400 fits into the view of 1000, so there is nothing left to travel and 3000
    // springs back to 0.
    List().Content()->SetSize({1000, 400});
    Play(1.5);
    EXPECT_EQ(Scrolled(), 0);

    Open("elastic: false");
    DragAndRest(kOnList, {0, -200});
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, ADragAcrossItsAxisAndTheWheelGoToTheEnclosingView) {
    Open();
    // The larger part of the way decides who gets the drag: 240 against 60 goes to the row, and
    // the list ignores its 60. With 30 against 60 it is the other way round.
    DragAndRest(kOnRow, {-240, 60});
    EXPECT_EQ(Vec2(RowScrolled(), Scrolled()), Vec2(240, 0));
    DragAndRest(kOnRow, {-30, 60});
    EXPECT_EQ(Vec2(RowScrolled(), Scrolled()), Vec2(240, 60));

    // One step of the wheel is 120, from 60 to 180. The 50 steps back stop at 0 without
    // overshooting.
    TurnWheel(kOnRow, {0, -1});
    EXPECT_EQ(Vec2(RowScrolled(), Scrolled()), Vec2(240, 180));
    TurnWheel(kOnRow, {0, 50});
    EXPECT_EQ(Scrolled(), 0);

    List().SetEnabled(false);
    // With the list disabled, the row takes the vertical turn as well: 240 + 120 + 120 = 480.
    TurnWheel(kOnRow, {0, -1});
    TurnWheel(kOnRow, {1, 0});
    EXPECT_EQ(RowScrolled(), 480);
}

TEST_F(ScrollViewTest, ContentMustLieBelowIt) {
    EXPECT_THAT(ContentErrorOf([] { AddScene("[{name: List, components: [ScrollView: {}]}]"); }),
                testing::HasSubstr("its content must be a node below it"));
}

TEST(ScrollMotionTest, TakesTheSamePathAtAnyFrameRate) {
    const auto after = [](ScrollMotion motion, int frames) {
        // The same 0.4 seconds are cut into few or many frames, on a copy of the motion.
        for (int i = 0; i < frames; ++i) motion.Advance(0.4F / static_cast<float>(frames));
        return motion.position;
    };
    const ScrollMotion coasting{.velocity = 2000, .max = 5000};
    const ScrollMotion bouncing{.velocity = 2000, .max = 450};
    EXPECT_NEAR(after(coasting, 4), after(coasting, 96), 0.1);
    EXPECT_NEAR(after(bouncing, 4), after(bouncing, 96), 0.1);
    // Past the end at 450, so the comparison above really covers the spring.
    EXPECT_GT(after(bouncing, 4), 460);
}

}  // namespace
}  // namespace Engine
