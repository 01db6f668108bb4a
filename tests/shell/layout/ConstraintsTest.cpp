/*
 * Checks how constraints place a node by the rectangles of other nodes, even across scenes with
 * different canvas scales. Each test builds the bars and a page of boxes, steps the shell and
 * compares world edges in pixels. The page's canvas doubles its units, so a box of 50 by 20 rests
 * at 490 to 590 across and 940 to 980 up, and those edges mean that no constraint has moved it.
 * The cases cover anchors, chains, competing constraints, lost ids and values that are not finite.
 */
#include <limits>
#include <string>

#include "engine/core/Graveyard.h"
#include "shell/layout/LayoutEngine.h"
#include "shell/layout/LayoutObject.h"
#include "shell/layout/LayoutPosition.h"
#include "shell/layout/LayoutTest.h"

namespace UI {
namespace {

/// Two bars in one scene, from 0 to 200 and from 1820 to 1920, and another scene with a canvas of half the resolution.
class ConstraintsTest : public LayoutTest {
protected:
    // Both scenes are added before the single step, so the constraints first run when the ids of
    // the bars can be found. Only the second text goes through fmt, which is why only its braces
    // are doubled.
    void Build(std::string_view children) {
        AddScene(R"(
- {name: Engine, components: [LayoutEngine]}
- name: Bars
  components: [Canvas, SafeArea: {m_SafeAreaTransform: ./Safe}]
  children:
    - name: Safe
      children:
        - {name: Top, rect: {anchor: fill-top, size: [0, 100]}, components: [LayoutObject: {Id: top}]}
        - {name: Low, rect: {anchor: fill-bottom, size: [0, 200]}, components: [LayoutObject: {Id: low}]}
)",
                 "Bars");
        AddScene(fmt::format(
            "- {{name: Page, components: [Canvas, CanvasScaler: {{referenceResolution: [540, 960]}}], children: [{}]}}",
            children));
        Step();
    }

    /// A node that covers 100 by 40 pixels in the middle of the screen until its constraint moves it.
    static std::string Box(std::string_view constraint, std::string_view name = "Box") {
        return fmt::format("{{name: {}, rect: {{size: [50, 20]}}, components: [RectWatcher, {}]}}", name, constraint);
    }

    // Spans from the bottom-left corner of the top bar to the top-right corner of the low one. An
    // empty `more` leaves a trailing comma, which a YAML flow mapping allows.
    static std::string Fit(std::string_view more = "") {
        return fmt::format("LayoutFitBetween: {{Point1: {{Id: top, Anchor: 0}}, Point2: {{Id: low, Anchor: 1}}, {}}}",
                           more);
    }

    // Hangs the middle of the node's top edge on the middle of the bottom edge of the object with
    // this id.
    static std::string Below(std::string_view id) {
        return fmt::format("LayoutPosition: {{SelfAnchor: [0.5, 1], Point: {{Id: {}, Anchor: [0.5, 0]}}}}", id);
    }
};

TEST_F(ConstraintsTest, PlaceANodeByRectanglesOfAnotherScene) {
    // Expected edges are in pixels while settings are in canvas units. MaxHeight 500 gives 1000
    // pixels around the middle of the gap, (200 + 1820) / 2 = 1010, so 510 to 1510. The self
    // anchors push the edges out by shares of the full 1920, not of the fitted height: 200 - 0.1 *
    // 1920 = 8 and 1820 + 0.05 * 1920 = 1916.
    const struct {
        std::string constraint;
        float bottom, top;
    } cases[] = {
        {Below("top"), 1780, 1820},
        {Below("''"), 940, 980},
        {Fit(), 200, 1820},
        {"LayoutFitBetween: {Point1: {Id: low, Anchor: 1}, Point2: {Id: top, Anchor: 0}}", 200, 1820},
        {Fit("Orientation: Both"), 200, 1820},
        {Fit("Orientation: Horizontal"), 940, 980},
        {Fit("MaxHeight: 500"), 510, 1510},
        {Fit("SelfMinAnchor: 0.1, SelfMaxAnchor: 0.95"), 8, 1916},
        {"LayoutFitBetween: {Point1: {Id: top}, Point2: {Id: nowhere}}", 940, 980},
    };
    for (const auto& each : cases) {
        Relaunch();
        Build(Box(each.constraint));
        EXPECT_THAT(EdgesOf("Page/Box"), Near(490, each.bottom, 590, each.top)) << each.constraint;
    }
}

// The boxes are listed in the reverse of the order in which they depend on each other, so solving
// them as listed would need several frames. Each is 40 pixels high: First ends at 1780, Second at
// 1740 and Third at 1700.
TEST_F(ConstraintsTest, AChainSettlesInOneFrameAgainstItsOrderAndFollowsWhatMoves) {
    Build(Box(Below("second"), "Third") + "," + Box(Below("first") + ", LayoutObject: {Id: second}", "Second") + "," +
          Box(Below("top") + ", LayoutObject: {Id: first}", "First"));
    EXPECT_THAT(EdgesOf("Page/Third"), Near(490, 1700, 590, 1740));

    // Lets the chain come to rest, so that the next step alone has to carry the move of 300 pixels
    // through all three links.
    Step(10);
    At("Bars/Safe/Top").SetAnchoredPosition({0, -300});
    Step();
    EXPECT_THAT(EdgesOf("Page/Third"), Near(490, 1400, 590, 1440));
}

// A rectangle that is written again, even with a rounding difference, would make layout groups
// rebuild in each frame. The cap of 333.3 has no exact float value and so would bring out such a
// drift.
TEST_F(ConstraintsTest, SolvingAnUnchangedScreenTouchesNoRectangle) {
    Build(Box(Fit("MaxHeight: 333.3"), "Capped") + "," + Box(Fit(), "Fitted") + "," + Box(Below("top"), "Placed"));
    Node("Bars/Safe").AddComponent<RectWatcher>();
    const auto watchers = SceneManager::Get().FindAll<RectWatcher>();
    // Drops the changes counted while the scene was built and first solved; only the ten idle
    // frames below count.
    for (const Ref<RectWatcher> watcher : watchers) watcher->changes = 0;
    Step(10);
    for (const Ref<RectWatcher> watcher : watchers) EXPECT_EQ(watcher->changes, 0) << watcher->Name();
}

// Both constraints sit on one node. The one listed second wins at first and hangs the box below
// the low bar, from -40 to 0.
TEST_F(ConstraintsTest, TheConstraintThatWasEnabledLastHasTheLastWord) {
    Build(Box(Below("top") + "," + Below("low")));
    EXPECT_THAT(EdgesOf("Page/Box"), Near(490, -40, 590, 0));

    auto& first = Get<LayoutPosition>("Page/Box");
    // Switching it off and on makes it the latest to be enabled, although its place in the
    // component list stays the same.
    first.SetEnabled(false);
    first.SetEnabled(true);
    Step();
    EXPECT_THAT(EdgesOf("Page/Box"), Near(490, 1780, 590, 1820));
    Destroy(first);
    Step(2);
    EXPECT_THAT(EdgesOf("Page/Box"), Near(490, -40, 590, 0));
}

// The second object with an id is refused with a log entry, and the first keeps the id until it
// goes inactive.
TEST_F(ConstraintsTest, AnIdStaysWithItsFirstObjectAndItsLossIsLoggedOnce) {
    Build(Box(Below("top")) + ", {name: Rival, components: [LayoutObject: {Id: top}]}");
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "LayoutObject with the same id already added. top, "), 1);
    auto& rival = Get<LayoutObject>("Page/Rival");
    // Disabling the refused rival must not free the id it never held: the lookup still gives the
    // top-right corner of the bar.
    rival.SetEnabled(false);
    EXPECT_EQ(LayoutEngine::GetPosition({"top", {1, 1}}), Vec3(1080, 1920, 0));

    // Five frames without the id give one message, not five, and the box keeps the last place it
    // was given.
    Node("Bars/Safe/Top").SetActive(false);
    Step(5);
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "ReferencePoint id not found: top"), 1);
    EXPECT_THAT(EdgesOf("Page/Box"), Near(490, 1780, 590, 1820));
    EXPECT_EQ(LayoutEngine::GetPosition({"top"}), Vec3(0));
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "LayoutObject with id top does not exist"), 1);

    // The id is free now, so enabling the rival registers it. It has no height and lies at the
    // middle of the screen, so the box hangs from 960.
    rival.SetEnabled(true);
    Step();
    EXPECT_THAT(EdgesOf("Page/Box"), Near(490, 920, 590, 960));
}

// The fit depends on the size of the parent. Flat has no rect of its own, and the box in it stays
// where it was until Flat gets a size.
TEST_F(ConstraintsTest, NothingThatIsNotANumberReachesATransform) {
    Build(Box(Below("top")) + ", {name: Flat, children: [" + Box(Fit()) + "]}");
    EXPECT_THAT(EdgesOf("Page/Flat/Box"), Near(490, 940, 590, 980));
    At("Page/Flat").SetSize({10, 10});
    Step(2);
    EXPECT_THAT(EdgesOf("Page/Flat/Box"), Near(490, 200, 590, 1820));

    // An infinite reference position must be ignored in both kinds of constraint, leaving the last
    // good edges in place.
    At("Bars/Safe/Top").SetAnchoredPosition({0, std::numeric_limits<float>::infinity()});
    Step(2);
    EXPECT_THAT(EdgesOf("Page/Flat/Box"), Near(490, 200, 590, 1820));
    EXPECT_THAT(EdgesOf("Page/Box"), Near(490, 1780, 590, 1820));
}

}  // namespace
}  // namespace UI
