/*
 * Makes the events queued since the last frame current and replays them in order to update the
 * pointer's state.
 */
#include "engine/input/Input.h"

namespace Engine {

void Input::BeginFrame() {
    State& state = Get();
    // Swapping lets both vectors keep their storage. Events posted from here on wait for the next
    // frame.
    state.current.swap(state.queued);
    state.queued.clear();
    state.wasPressed = state.wasReleased = false;

    for (const InputEvent& event : state.current) {
        if (const auto* move = std::get_if<PointerMoved>(&event)) {
            state.position = move->position;
        } else if (const auto* press = std::get_if<PointerPressed>(&event)) {
            state.position = press->position;
            if (press->button == PointerButton::Primary) state.wasPressed = state.isHeld = true;
        } else if (const auto* release = std::get_if<PointerReleased>(&event)) {
            state.position = release->position;
            // A release with no press held still moves the pointer but is not reported.
            if (release->button == PointerButton::Primary && state.isHeld) {
                state.wasReleased = true;
                state.isHeld = false;
            }
        }
    }
}

}  // namespace Engine
