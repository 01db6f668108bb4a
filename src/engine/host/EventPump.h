#pragma once

#include "engine/input/PointerArbiter.h"

union SDL_Event;

namespace Engine {

class Display;

/// Turns what the player does to the window into the game's input, in pixels of the virtual screen.
class EventPump {
public:
    explicit EventPump(const Display& display);

    /// Handles all waiting events. Closing the window, an interrupt and SIGTERM call `Application::Quit`.
    void Pump();

    /// False while the window is minimised or hidden.
    bool IsWindowShown() const { return m_IsWindowShown; }

private:
    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    Vec2 ToScreen(Vec2 windowPoint) const;

    const Display& m_Display;
    PointerArbiter m_Pointer;
    bool m_IsWindowShown = true;
};

}  // namespace Engine
