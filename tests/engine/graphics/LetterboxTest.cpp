/*
 * Checks the height chosen for a 1080-wide screen from the window's shape, and the mapping of
 * window points onto that screen.
 */
#include <gtest/gtest.h>

#include "engine/graphics/Letterbox.h"

namespace Testing {
namespace {

using namespace Engine;

// A 300x1000 window would need 1080 * 1000 / 300 = 3600 and is held to 2400.
TEST(LetterboxTest, TheScreenTakesTheWindowsShapeWithinItsLimits) {
    const std::pair<Vec2, int> cases[] = {
        {{540, 960}, 1920}, {{540, 1080}, 2160}, {{1920, 1080}, 1920}, {{300, 1000}, 2400}, {{0, 0}, 1920}};
    for (const auto& [window, height] : cases) EXPECT_EQ(ScreenHeightFor(window), height);
}

// A 740x960 window shows the screen at half size, 540 wide, with bars of 100: x = 50 becomes (50 -
// 100) * 2 = -100.
TEST(LetterboxTest, WindowPointsAreScaledFlippedAndMovedPastTheBars) {
    const struct {
        Vec2 window, point, expected;
    } cases[] = {
        {{540, 960}, {10, 20}, {20, 1880}},
        {{740, 960}, {100, 960}, {0, 0}},
        {{740, 960}, {50, 0}, {-100, 1920}},
        {{540, 1160}, {540, 100}, {1080, 1920}},
    };
    for (const auto& each : cases) EXPECT_EQ(WindowToScreen(each.point, each.window, {1080, 1920}), each.expected);
}

}  // namespace
}  // namespace Testing
