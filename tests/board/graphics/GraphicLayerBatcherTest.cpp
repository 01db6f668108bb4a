/*
 * Checks how layers are sorted onto canvases, one for each pair of sorting order and static or
 * dynamic state. A layer's marks decide its state, and the batcher moves it to the matching canvas
 * at the end of the frame. A constraint pins a layer to a canvas at once and outranks its marks
 * until it is removed.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "board/graphics/BoardGraphicsTest.h"

namespace BoardManagement {
namespace {

using testing::ElementsAre;

class GraphicLayerBatcherTest : public BoardGraphicsTest {
protected:
    static GraphicLayerBatcher& Batcher() { return Content().Batcher(); }

    static std::vector<std::string> Canvases() {
        // The order of the children is the order of drawing, so the names are listed as they hang
        // under the root.
        std::vector<std::string> names;
        for (const auto& canvas : Batcher().Root()->Node().Children()) names.push_back(canvas->Name());
        return names;
    }
};

TEST_F(GraphicLayerBatcherTest, MakesEachCanvasOnceAndDrawsThemBySortingOrder) {
    const struct {
        int order;
        bool isDynamic;
    } asked[] = {{20, false}, {5, false}, {40, true}, {20, true}, {35, false}, {5, false}};
    // Six requests but five canvases, since static 5 is asked for twice. At the shared order 20,
    // static comes before dynamic.
    for (const auto& each : asked) Batcher().GetOrCreateContainer(each.order, each.isDynamic);

    EXPECT_THAT(Canvases(), ElementsAre("Static_5", "Static_20", "Dynamic_20", "Static_35", "Dynamic_40"));
    EXPECT_EQ(&Batcher().GetOrCreateContainer(20, true), &Node("Screen/Content/Root/Dynamic_20").GetTransform());
}

TEST_F(GraphicLayerBatcherTest, ALayerMovesWithItsStateAtTheEndOfTheFrameButAtOnceWhenPinned) {
    const auto tea = Place("Tea1", 0);
    Play(kSettled);
    const Ref<GraphicLayer> icon = IconOf(tea);
    const Vec3 placed = WhereIs(icon);
    ASSERT_EQ(CanvasOf(icon), "Static_20");

    const int handle = icon->MarkDynamic();
    EXPECT_EQ(CanvasOf(icon), "Static_20");
    Step();
    EXPECT_EQ(CanvasOf(icon), "Dynamic_20");

    // No Step follows: pinning moves the layer at once, while the mark above needed a frame.
    Batcher().AddLayerConstraint(*icon, static_cast<int>(SortingOrder::OverAll), true);
    EXPECT_EQ(CanvasOf(icon), "Dynamic_40");
    icon->UnmarkDynamic(handle);
    Step();
    EXPECT_EQ(CanvasOf(icon), "Dynamic_40") << "a pinned layer stays where it was put";

    // Marked while still pinned, so that unpinning has to lead to Dynamic_20, the canvas for its
    // present state, and not back to Static_20.
    icon->MarkDynamicNoHandle();
    Batcher().RemoveLayerConstraint(*icon);
    Step();
    EXPECT_EQ(CanvasOf(icon), "Dynamic_20");
    icon->UnmarkDynamicNoHandle();
    Step();
    EXPECT_EQ(CanvasOf(icon), "Static_20");
    EXPECT_EQ(WhereIs(icon), placed);
}

TEST_F(GraphicLayerBatcherTest, CountsOfReasonsToMoveStayWithinTheirBoundsAndHandlesCountOnce) {
    const auto tea = Place("Tea1", 0);
    Play(kSettled);
    GraphicLayer& icon = *IconOf(tea);

    const int handle = icon.MarkDynamic();
    EXPECT_NE(icon.MarkDynamic(), handle);
    icon.UnmarkDynamic(handle);
    // A used handle counts for nothing: two marks less one leaves 1, not 0.
    icon.UnmarkDynamic(handle);
    EXPECT_EQ(icon.DynamicCounter(), 1);

    // From 1, adding the maximum plus one stops at the maximum, and taking off twice the maximum
    // stops at 0.
    icon.MarkDynamicMultiple(GraphicLayer::kMaxDynamicCount + 1);
    EXPECT_EQ(icon.DynamicCounter(), GraphicLayer::kMaxDynamicCount);
    icon.MarkDynamicMultiple(-2 * GraphicLayer::kMaxDynamicCount);
    EXPECT_EQ(icon.DynamicCounter(), 0);
    EXPECT_FALSE(icon.IsDynamic());
}

}  // namespace
}  // namespace BoardManagement
