/*
 * Turns a player's gestures into input events, which Send posts before it runs one frame. Longer
 * gestures are chains of the short ones. A tap thus takes two frames, and a drag with 6 steps
 * takes eight: the press, the steps and the release.
 */
#include "support/GestureTest.h"

#include <utility>

#include "engine/input/Input.h"

namespace Testing {

using namespace Engine;

void GestureTest::Press(Spot spot, PointerButton button) {
    Send(PointerPressed{spot.point, button});
}

void GestureTest::MoveTo(Spot spot) {
    Send(PointerMoved{spot.point});
}

void GestureTest::Release(PointerButton button) {
    // Lets go wherever the pointer is now, so a release adds no movement.
    Send(PointerReleased{Input::PointerPosition(), button});
}

void GestureTest::TurnWheel(Spot spot, Vec2 notches) {
    // Posted without a frame of its own, so the move and the wheel share the one that Send runs.
    Input::Post(PointerMoved{spot.point});
    Send(WheelTurned{notches});
}

void GestureTest::TypeText(std::string_view text) {
    Send(TextTyped{std::string(text)});
}

void GestureTest::PressKey(Key key) {
    Send(KeyPressed{key});
}

void GestureTest::Tap(Spot spot, PointerButton button) {
    Press(spot, button);
    Release(button);
}

void GestureTest::SlideTo(Spot spot, int frames) {
    const Vec2 from = Input::PointerPosition();
    // Starts at 1 because the pointer is already at `from`: 6 frames go to 1/6, 2/6 and so on up
    // to 6/6, the goal itself.
    for (int i = 1; i <= frames; ++i)
        MoveTo(Lerp(from, spot.point, static_cast<float>(i) / static_cast<float>(frames)));
}

void GestureTest::Drag(Spot from, Spot to, int frames) {
    Press(from);
    SlideTo(to, frames);
    Release();
}

void GestureTest::Send(InputEvent event) {
    Input::Post(std::move(event));
    Step();
}

}  // namespace Testing
