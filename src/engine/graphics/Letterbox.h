#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// The height of the virtual screen whose shape comes closest to that of a window.
int ScreenHeightFor(Vec2 windowSize);

/// The largest area in the middle of a window that has the screen's shape.
Rect Letterbox(Vec2 windowSize, Vec2 screenSize);

/// From a point of the window, counted from its top-left corner, to the screen. One on the bars lies off the screen.
Vec2 WindowToScreen(Vec2 point, Vec2 windowSize, Vec2 screenSize);

}  // namespace Engine
