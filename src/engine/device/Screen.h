#pragma once

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace Engine {

enum class ScreenOrientation { Portrait, LandscapeLeft };

/// The shape of the virtual screen and what the device covers of it.
struct ScreenSetup {
    static constexpr int kWidth = 1080;
    static constexpr int kMinHeight = 1920;
    static constexpr int kMaxHeight = 2400;

    int width = kWidth;
    int height = kMinHeight;
    /// The strips that a notch or rounded corners take.
    Insets unsafe;
    /// That of a phone with this many pixels across.
    float dpi = 400;
};

/// The virtual screen, in pixels from its bottom-left corner. The window shows it scaled.
class Screen {
public:
    static int Width() { return Setup().width; }
    static int Height() { return Setup().height; }
    static Vec2 Size() { return {Width(), Height()}; }
    static float Dpi() { return Setup().dpi; }

    static Rect SafeArea() {
        const Insets& unsafe = Setup().unsafe;
        return Rect::Between({unsafe.left, unsafe.bottom}, Size() - Vec2(unsafe.right, unsafe.top));
    }

    static ScreenOrientation Orientation() {
        return Width() > Height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    }

    static void Configure(const ScreenSetup& setup) { Setup() = setup; }

private:
    static ScreenSetup& Setup() { return Runtime::Get<ScreenSetup>(); }
};

}  // namespace Engine
