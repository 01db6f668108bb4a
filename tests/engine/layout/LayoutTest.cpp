/*
 * Checks where layout groups put their children and when they do so. Most tests build a scene from
 * text with one 100x60 node named Group, step a frame and compare the children's boxes as strings.
 * Later tests change nodes and components while the scene runs, to see that each change is laid
 * out within one frame and without needless work. Positions are measured from the group's top-left
 * corner, downwards.
 */
#include "engine/content/TypeInfo.h"
#include "engine/core/Graveyard.h"
#include "engine/layout/GridLayoutGroup.h"
#include "engine/layout/LayoutElement.h"
#include "engine/layout/LinearLayoutGroup.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

// A row that counts its horizontal passes, so a test can tell one rebuild from several that end in
// the same places.
struct CountedRow : HorizontalLayoutGroup {
    void SetLayoutHorizontal() override {
        ++rebuilds;
        HorizontalLayoutGroup::SetLayoutHorizontal();
    }
    int rebuilds = 0;
};

// Uses the number of cells actually in a line as its length for alignment, so a short last line is
// centred on its own instead of starting where the full lines start.
struct LineAlignedGrid : GridLayoutGroup {
    int AlignedLineLength(int filled, int) const override { return filled; }
};

class LayoutTest : public Testing::EngineTest {
protected:
    // The test's own types are registered so that scene text can name them as components.
    LayoutTest() : EngineTest([](TypeRegistry& types) { types.Add<CountedRow, LineAlignedGrid>(); }) {}

    void AddGroup(std::string_view components, std::string_view children) {
        // Relaunching drops the previous group, which lets a test call this in a loop with the
        // same node names.
        Relaunch();
        AddScene(fmt::format("- {{name: Group, rect: {{size: [100, 60]}}, components: [{}], children: [{}]}}",
                             components, children));
        Step();
    }

    /// Each active child as "left,top widthxheight", measured from the group's top-left corner.
    static std::string Places(std::string_view path = "Group") {
        const Rect group = Node(path).GetTransform().WorldBounds();
        std::vector<std::string> places;
        for (const auto& child : Node(path).Children()) {
            const Rect box = child->GetTransform().WorldBounds();
            if (!child->ActiveSelf()) continue;
            // World y points up, so the distance from the top is the difference of the two upper
            // edges.
            places.push_back(fmt::format("{:g},{:g} {:g}x{:g}", box.x - group.x, group.Max().y - box.Max().y, box.width,
                                         box.height));
        }
        return fmt::format("{}", fmt::join(places, "; "));
    }
};

// B has its pivot in a corner, so a group that forgot the pivot when placing a child would put it
// in the wrong spot.
constexpr std::string_view kTwoBoxes = "{name: A, rect: {size: [20, 10]}}, {name: B, rect: {size: [30, 20], pivot: 0}}";

// Padding is left, top, right, bottom. In the second case the boxes and spacing are 35 high, so
// they start at 60 - 4 - 35 = 21, and A sits at 100 - 3 - 20 = 77. When expanding, the 50 left
// over is split into 25 each: A is centred in a slot of 45, at 12.5, and B in one of 55, at 45 +
// 12.5 = 57.5. Boxes too wide for the group start at its edge and run over.
TEST_F(LayoutTest, RowsAndColumnsPackAlignAndExpand) {
    for (const auto& [group, places] : std::initializer_list<std::pair<const char*, const char*>>{
             {"HorizontalLayoutGroup: {spacing: 5, padding: [1, 2, 3, 4]}", "1,2 20x10; 26,2 30x20"},
             {"VerticalLayoutGroup: {spacing: 5, padding: [1, 2, 3, 4], childAlignment: BottomRight}",
              "77,21 20x10; 67,36 30x20"},
             {"HorizontalLayoutGroup: {childAlignment: Center}", "25,25 20x10; 45,20 30x20"},
             {"HorizontalLayoutGroup: {childAlignment: Top, expandChildWidth: true}", "12.5,0 20x10; 57.5,0 30x20"},
             {"HorizontalLayoutGroup: {childAlignment: Top, spacing: 70}", "0,0 20x10; 90,0 30x20"},
             {"VerticalLayoutGroup: {controlChildWidth: true, expandChildWidth: true}", "0,0 100x10; 0,10 100x20"}}) {
        AddGroup(group, kTwoBoxes);
        EXPECT_EQ(Places(), places) << group;
    }
}

// At 20 the minimums 10 and 30 are kept although they overflow. At 60 the 20 left over goes to A,
// which prefers 50. At 120 both have their preferred 50 and 30, and the remaining 40 is shared 1
// to 3, giving 60 each. B's text is disabled and so must not add to its preferred width.
TEST_F(LayoutTest, RoomGoesToMinimumsThenToPreferredSizesThenToFlexibleShares) {
    AddGroup("HorizontalLayoutGroup: {controlChildWidth: true}", R"(
        {name: A, components: [LayoutElement: {minWidth: 10, preferredWidth: 50, flexibleWidth: 1}]},
        {name: B, components: [LayoutElement: {minWidth: 30, flexibleWidth: 3}, Text: {text: Unheard, enabled: false}]})");
    for (const auto& [width, places] : {std::pair(20, "0,0 10x0; 10,0 30x0"), std::pair(60, "0,0 30x0; 30,0 30x0"),
                                        std::pair(120, "0,0 60x0; 60,0 60x0")}) {
        Node("Group").GetTransform().SetSize({width, 60});
        Step();
        EXPECT_EQ(Places(), places) << width;
    }
}

TEST_F(LayoutTest, AnImageAsksForItsSpriteUnlessOverridden) {
    AddGroup(
        "Image, ContentSizeFitter: {horizontalFit: PreferredSize, verticalFit: PreferredSize}, "
        "LayoutElement: {preferredHeight: 7}",
        "");
    const Ref<Sprite> gold = Resources::Load<Sprite>("icons/gold");
    Get<Image>("Group").SetSprite(gold);
    Step();
    // The width comes from the sprite, but the LayoutElement on the same node overrides the height
    // with 7.
    EXPECT_EQ(Node("Group").GetTransform().Size(), Vec2(gold->Size().x, 7));
}

// With a spacing of 20, three cells take 3 * 20 + 2 * 20 = 100 and just fit, so the fourth starts
// a line at 10 + 2 = 12. A spacing of -20 makes the step from cell to cell 0, which must neither
// fail nor start new lines. Three centred columns are 60 wide and begin at 20; a last cell centred
// by itself begins at 40.
TEST_F(LayoutTest, GridsFillLinesFromTheirCorner) {
    for (const auto& [type, fields, corners] : std::initializer_list<std::array<const char*, 3>>{
             {"GridLayoutGroup", "spacing: [20, 2]", "0,0; 40,0; 80,0; 0,12"},
             {"GridLayoutGroup", "spacing: [-20, 0]", "0,0; 0,0; 0,0; 0,0"},
             {"GridLayoutGroup", "constraint: FixedColumnCount, startCorner: BottomRight", "20,10; 0,10; 20,0; 0,0"},
             {"GridLayoutGroup", "constraint: FixedColumnCount, constraintCount: 1", "0,0; 0,10; 0,20; 0,30"},
             {"GridLayoutGroup", "constraint: FixedRowCount, constraintCount: 3, startAxis: Vertical",
              "0,0; 0,10; 0,20; 20,0"},
             {"GridLayoutGroup", "constraint: FixedColumnCount, constraintCount: 3, childAlignment: Center",
              "20,20; 40,20; 60,20; 20,30"},
             {"LineAlignedGrid", "constraint: FixedColumnCount, constraintCount: 3, childAlignment: Center",
              "20,20; 40,20; 60,20; 40,30"}}) {
        AddGroup(fmt::format("{}: {{cellSize: [20, 10], {}}}", type, fields), "{name: Cell$i, repeat: 4}");
        std::string places = Places();
        // Removing the expected size leaves the corners, and a cell of another size would stay in
        // the text and fail the comparison.
        for (size_t at = 0; (at = places.find(" 20x10")) != std::string::npos;) places.erase(at, 6);
        EXPECT_EQ(places, corners) << fields;
    }
}

// Two columns need 2 + 40 + 5 + 40 + 2 = 89 of the 100, and a third would not fit. Five cells thus
// make three rows, 3 * 40 + 2 * 5 + 2 * 2 = 134 high. Without cells just the padding of 4 remains.
TEST_F(LayoutTest, AFittedGridIsAsHighAsItsRows) {
    constexpr std::string_view kGrid =
        "GridLayoutGroup: {cellSize: 40, spacing: 5, padding: 2}, ContentSizeFitter: {verticalFit: MinSize}";
    AddGroup(kGrid, "{name: Cell$i, repeat: 5}");
    EXPECT_EQ(Node("Group").GetTransform().Size(), Vec2(100, 134));
    AddGroup(kGrid, "");
    EXPECT_EQ(Node("Group").GetTransform().Size(), Vec2(100, 4));
}

TEST_F(LayoutTest, EachChangeIsLaidOutOnceInItsOwnFrameAndNothingElseIs) {
    AddGroup("CountedRow", kTwoBoxes);
    auto& row = Get<CountedRow>("Group");
    const auto expectPlaces = [&](std::string_view places) {
        // The count starts after the changes were made and before they are laid out. The three
        // extra steps would reveal a layout that keeps rebuilding with nothing changed.
        row.rebuilds = 0;
        Step();
        EXPECT_EQ(Places(), places);
        Step(3);
        EXPECT_EQ(row.rebuilds, 1) << places;
    };

    Node("Group/A").GetTransform().SetSize({40, 10});
    // Two changes in one frame share a single rebuild; B then starts at 40 + 1 = 41.
    row.SetSpacing(1);
    expectPlaces("0,0 40x10; 41,0 30x20");
    Node("Group/A").SetActive(false);
    expectPlaces("0,0 30x20");
    Node("Group/A").SetActive(true);
    Node("Group/B").SetSiblingIndex(0);
    expectPlaces("0,0 30x20; 31,0 40x10");
    // An ignored child keeps its last box, while the others close up as if it were gone.
    Node("Group/B").AddComponent<LayoutElement>().SetIgnoreLayout(true);
    expectPlaces("0,0 30x20; 0,0 40x10");
    // A disabled LayoutElement no longer counts, so B takes part in the row again.
    Get<LayoutElement>("Group/B").SetEnabled(false);
    expectPlaces("0,0 30x20; 31,0 40x10");
    Destroy(&Node("Group/B"));
    expectPlaces("0,0 40x10");

    row.SetPadding({.left = 7});
    // No frame is stepped here: RebuildNow() has to place the children before it returns.
    Layout::RebuildNow(Node("Group"));
    EXPECT_EQ(Places(), "7,0 40x10");
}

// Group's height follows Panel's, which follows its text, which wraps by the width it is given.
// One line gives 40 + 2 * 5 = 50. In the 90 left inside the padding the longer text takes three
// lines, 120 + 10 = 130. Backing is ignored by the layout but anchored to fill Panel, so the row
// inside it grows too and its dot lands at 130 - 2 = 128.
TEST_F(LayoutTest, NestedGroupsFittersAndWrappedTextSettleInOneFrame) {
    AddGroup("VerticalLayoutGroup: {controlChildWidth: true}, ContentSizeFitter: {verticalFit: MinSize}", R"(
        {name: Panel,
         components: [VerticalLayoutGroup: {padding: 5, controlChildWidth: true, controlChildHeight: true},
                      ContentSizeFitter: {verticalFit: PreferredSize}],
         children: [
           {name: Label, components: [Text: {text: tea, fontSize: 40, lineSpacing: 1}]},
           {name: Backing, rect: {anchor: fill}, components: [LayoutElement: {ignoreLayout: true}], children: [
             {name: Row, rect: {anchor: fill}, components: [HorizontalLayoutGroup: {childAlignment: BottomLeft}],
              children: [{name: Dot, rect: {size: 2}}]}]}]})");
    EXPECT_EQ(Node("Group").GetTransform().Size().y, 50);

    Get<Text>("Group/Panel/Label").SetText("tea tea tea");
    Step();
    EXPECT_EQ(Node("Group").GetTransform().Size().y, 130);
    EXPECT_EQ(Places("Group/Panel"), "5,5 90x120; 0,0 100x130");
    EXPECT_EQ(Places("Group/Panel/Backing/Row"), "0,128 2x2");
}

}  // namespace
}  // namespace Engine
