/*
 * Fits a virtual screen of fixed width into a window of any shape, and maps window points back
 * onto that screen through the same rectangle.
 */
#include "engine/graphics/Letterbox.h"

#include <algorithm>

#include "engine/device/Screen.h"

namespace Engine {
namespace {

/// A minimised window may report no size at all.
Vec2 AtLeastOnePoint(Vec2 size) {
    return glm::max(size, Vec2(1));
}

}  // namespace

int ScreenHeightFor(Vec2 windowSize) {
    const Vec2 window = AtLeastOnePoint(windowSize);
    return std::clamp(RoundToInt(ScreenSetup::kWidth * window.y / window.x), ScreenSetup::kMinHeight,
                      ScreenSetup::kMaxHeight);
}

Rect Letterbox(Vec2 windowSize, Vec2 screenSize) {
    const Vec2 window = AtLeastOnePoint(windowSize);
    // The smaller scale makes both sides fit. A screen of 100 by 100 in a window of 200 by 100
    // gets the scale min(2, 1) = 1 and lies between (50, 0) and (150, 100).
    const Vec2 size = screenSize * std::min(window.x / screenSize.x, window.y / screenSize.y);
    return Rect::Between((window - size) / 2.0F, (window + size) / 2.0F);
}

Vec2 WindowToScreen(Vec2 point, Vec2 windowSize, Vec2 screenSize) {
    const Rect shown = Letterbox(windowSize, screenSize);
    // Window points count downwards and the screen upwards, so y is flipped before the bars are
    // taken off.
    return (Vec2(point.x, windowSize.y - point.y) - shown.Min()) * screenSize / shown.Size();
}

}  // namespace Engine
