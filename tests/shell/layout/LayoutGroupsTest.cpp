/*
 * Checks where layout groups put their children, and in which frames they do so. Each test builds
 * one group in the bottom-left corner of an unscaled canvas, so the world edges of the children
 * equal their offsets in the group. The grid is compared once it is laid out, while the animated
 * rows are also sampled on their way, after single frames and again after some seconds. The last
 * test counts the frames in which a refresher makes its group rebuild.
 */
#include <vector>

#include "engine/core/Graveyard.h"
#include "engine/ui/Canvas.h"
#include "shell/layout/AnimatedHorizontalLayoutGroup.h"
#include "shell/layout/AnimatedLayoutGroup.h"
#include "shell/layout/LayoutRefresher.h"
#include "shell/layout/LayoutTest.h"

namespace UI {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class LayoutGroupsTest : public LayoutTest {
protected:
    /// A group of 500 by 300 in the screen's bottom-left corner, with children 100 wide.
    static void Build(std::string_view components, int children) {
        AddScene(fmt::format(R"(
- name: Page
  components: [Canvas]
  children:
    - name: Group
      rect: {{anchor: bottom-left, size: [500, 300]}}
      components: [{}]
      children: [{{name: Child$i, repeat: {}, rect: {{anchor: left, size: [100, 10]}}}}]
)",
                             components, children));
    }

    // Lists the children in order. Inactive ones are included and destroyed ones are not, so the
    // indices shift after a Destroy.
    static std::vector<float> LeftEdges() {
        std::vector<float> edges;
        for (const auto& child : Node("Page/Group").Children()) edges.push_back(child->GetTransform().WorldBounds().x);
        return edges;
    }
};

TEST_F(LayoutGroupsTest, TheGridAlignsOnlyAnIncompleteLastLineOnItsOwn) {
    // Cells are 100 by 100 in a group of 500 by 300. Seven children in three columns leave one in
    // the last line, which is centred by itself at (500 - 100) / 2 = 200, whereas the full lines
    // start at 100. Six children fill both lines, so the last one ends up third in its line, at
    // 300.
    const struct {
        const char* settings;
        int children;
        Vec2 lastCorner;
    } cases[] = {
        {"constraint: FixedColumnCount, childAlignment: Top", 7, {200, 0}},
        {"constraint: FixedColumnCount, childAlignment: Top", 6, {300, 100}},
        {"constraint: FixedColumnCount, childAlignment: TopRight", 4, {400, 100}},
        {"constraint: FixedRowCount, startAxis: Vertical, childAlignment: Left", 4, {100, 100}},
    };
    for (const auto& each : cases) {
        Relaunch();
        Build(fmt::format("FlexibleAlignedGridLayoutGroup: {{constraintCount: 3, {}}}", each.settings), each.children);
        Step();
        EXPECT_EQ(At(fmt::format("Page/Group/Child{}", each.children - 1)).WorldBounds().Min(), each.lastCorner)
            << each.settings << ", " << each.children;
    }
}

// Until Dirty is called nothing moves, even though a child was hidden and another scaled.
TEST_F(LayoutGroupsTest, TheOrderRowGlidesOnlyFromDirtyUntilItsActiveChildrenHaveArrived) {
    Build("AnimatedHorizontalLayoutGroup: {padding: [10, 0, 20, 0]}", 4);
    auto& row = Get<AnimatedHorizontalLayoutGroup>("Page/Group");
    Node("Page/Group/Child1").SetActive(false);
    At("Page/Group/Child2").SetLocalScale({0.5F, 1, 1});
    Step(5);
    EXPECT_THAT(LeftEdges(), ElementsAre(0, 0, 0, 0));

    row.Dirty();
    Step();
    // One frame covers a tenth of the way to 10, 116 and 172. The hidden child gets no place, and
    // the scaled one takes 50 instead of 100.
    EXPECT_THAT(LeftEdges(), Pointwise(FloatNear(0.01F), {1.0F, 0.0F, 11.6F, 17.2F}));
    // The group has its final width at once, while the children still glide: 10 + 100 + 6 + 50 + 6
    // + 100 + 20 = 292, with the paddings at the ends and gaps of 6.
    EXPECT_EQ(At("Page/Group").Size(), Vec2(292, 300));
    EXPECT_EQ(Layout::Measure(row.Node(), kHorizontal).min, 292);
    EXPECT_EQ(At("Page/Group/Child3").Size(), Vec2(100, 300));
    Play(2);
    EXPECT_THAT(LeftEdges(), Pointwise(FloatNear(0.5F), {10.0F, 0.0F, 116.0F, 172.0F}));

    // The row has arrived and is no longer dirty, so hiding a child must not close the gap.
    Node("Page/Group/Child0").SetActive(false);
    Play(1);
    EXPECT_NEAR(LeftEdges()[3], 172, 0.5);
}

// This row needs no Dirty call. Its gaps are 4 wide, so three children make 308 and two make 204.
TEST_F(LayoutGroupsTest, ThePlainRowGlidesByItselfAndRestsWhenItsCanvasIsSwitched) {
    Build("AnimatedLayoutGroup, ContentSizeFitter: {horizontalFit: PreferredSize}", 3);
    Play(2);
    EXPECT_THAT(LeftEdges(), Pointwise(FloatNear(0.01F), {0.0F, 104.0F, 208.0F}));
    EXPECT_THAT(EdgesOf("Page/Group"), Near(0, 0, 308, 300));

    // Three frames after the switch the row has not yet reacted to the lost child. Within two more
    // seconds it closes the gap, although the canvas is still off.
    Get<Canvas>("Page").SetEnabled(false);
    Step();
    Destroy(Node("Page/Group/Child0"));
    Step(3);
    EXPECT_THAT(LeftEdges(), Pointwise(FloatNear(0.01F), {104.0F, 208.0F}));
    Play(2);
    EXPECT_THAT(LeftEdges(), Pointwise(FloatNear(0.01F), {0.0F, 104.0F}));
    EXPECT_THAT(EdgesOf("Page/Group"), Near(0, 0, 204, 300));
    EXPECT_FALSE(Get<Canvas>("Page").Enabled());
}

// Child1 rested at 104. An edge below 100 one frame after the group is back shows that it is
// already gliding to the place Child0 left.
TEST_F(LayoutGroupsTest, ThePlainRowForgetsAChildThatWentWhileItWasInactive) {
    Build("AnimatedLayoutGroup", 2);
    Play(2);
    Node("Page/Group").SetActive(false);
    Destroy(Node("Page/Group/Child0"));
    Step();
    Node("Page/Group").SetActive(true);
    Step();
    EXPECT_LT(LeftEdges()[0], 100);
}

// Each frame first pushes the child to 77. If it is back at 0 after the step, the group was
// rebuilt in that frame. Running on to frame 8 shows that nothing follows the rebuild in frame 4.
TEST_F(LayoutGroupsTest, TheRefresherRebuildsNowAndTwiceMore) {
    Build("HorizontalLayoutGroup, LayoutRefresher", 1);
    Step();
    Get<LayoutRefresher>("Page/Group").Refresh();
    std::vector<int> rebuildingFrames;
    for (int frame = 1; frame <= 8; ++frame) {
        // A move alone is no reason for a group to rebuild.
        At("Page/Group/Child0").SetAnchoredPosition({77, 0});
        Step();
        if (LeftEdges()[0] == 0) rebuildingFrames.push_back(frame);
    }
    EXPECT_THAT(rebuildingFrames, ElementsAre(1, 2, 4));
}

}  // namespace
}  // namespace UI
