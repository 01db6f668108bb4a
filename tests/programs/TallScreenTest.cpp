#include <string>

#include <gmock/gmock.h>

#include "playtest/Session.h"
#include "playtest/Target.h"
#include "programs/ShippedGame.h"
#include "support/Folders.h"

namespace Playtest {
namespace {

using namespace Engine;

struct Edges {
    float bottom;
    float top;
};

Edges EdgesOf(const std::string& path) {
    const auto corners = Target(path).Node().GetTransform().WorldCorners();
    return {corners[0].y, corners[1].y};
}

/// The board as it ships, on the shortest screen and on the tallest with a notch: the order row takes its share of
/// the screen's height, and stands in the middle between the top bar and the board.
TEST(TallScreenTest, TheOrderRowGrowsWithTheScreenAndFillsTheGapAboveTheBoard) {
    const struct {
        int height;
        int notch;
        float rowHeight;
    } cases[] = {{1920, 0, 308}, {2400, 120, 385}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.height);
        Testing::TemporaryFolder folder;
        Session session(Testing::ShippedGame(folder.Path(), each.height, each.notch));
        session.Wait(3);

        const Edges row = EdgesOf("Board/Screen/Content/Top");
        const Edges bar = EdgesOf("Shared/Hud/Top/Bar");
        const Edges frame = EdgesOf("Board/Screen/Content/Middle/Frame");
        EXPECT_NEAR(row.top - row.bottom, each.rowHeight, 0.01);
        EXPECT_NEAR(bar.bottom - row.top, row.bottom - frame.top, 0.5);
        // The cards keep their size, in the middle of the row.
        const Edges orders = EdgesOf("Board/Screen/Content/Top/Orders");
        EXPECT_NEAR(orders.top - orders.bottom, 300, 0.01);
        EXPECT_NEAR(row.top - orders.top, orders.bottom - row.bottom, 0.5);
    }
}

}  // namespace
}  // namespace Playtest
