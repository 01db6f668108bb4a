#pragma once

#include <span>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/InputEvent.h"

namespace Engine {

/// What the player did since the last frame, and the state of the one pointer that the game follows.
class Input {
public:
    /// Queues an event for the next frame.
    static void Post(InputEvent event) { Get().queued.push_back(std::move(event)); }
    static void BeginFrame();

    /// This frame's events, in the order they happened.
    static std::span<const InputEvent> Events() { return Get().current; }

    static Vec2 PointerPosition() { return Get().position; }
    /// These three are about the primary button. A quick tap is pressed and released in the same frame.
    static bool WasPressed() { return Get().wasPressed; }
    static bool IsHeld() { return Get().isHeld; }
    static bool WasReleased() { return Get().wasReleased; }

    /// While on, a further finger takes the pointer over; while off, it is ignored until the first has lifted.
    static bool MultiTouchEnabled() { return Get().multiTouch; }
    static void SetMultiTouchEnabled(bool enabled) { Get().multiTouch = enabled; }

private:
    struct State {
        std::vector<InputEvent> queued;
        std::vector<InputEvent> current;
        Vec2 position{-1, -1};
        bool wasPressed = false;
        bool isHeld = false;
        bool wasReleased = false;
        bool multiTouch = true;
    };

    static State& Get() { return Runtime::Get<State>(); }
};

}  // namespace Engine
