/*
 * Empties SDL's event queue and turns what it finds into the engine's input. Mouse and finger
 * events go through `m_Pointer` with positions converted to screen units, while wheel, text and
 * key events are posted to `Input` directly. Window events keep `m_IsWindowShown` up to date and
 * let go of the pointer when focus is lost.
 */
#include "engine/host/EventPump.h"

#include <optional>

#include <SDL.h>

#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Display.h"
#include "engine/input/Input.h"

namespace Engine {
namespace {

std::optional<PointerButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return PointerButton::Primary;
        case SDL_BUTTON_RIGHT: return PointerButton::Secondary;
        case SDL_BUTTON_MIDDLE: return PointerButton::Middle;
        default: return std::nullopt;
    }
}

// Typed characters come as `SDL_TEXTINPUT`, so these are just the keys that edit, move or leave.
// Android's back button counts as Escape.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        default: return std::nullopt;
    }
}

}  // namespace

EventPump::EventPump(const Display& display) : m_Display(display) {
    // Otherwise a touch would arrive a second time as the mouse, and on a phone the other way round.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A drag goes on outside the window, so that its release is heard.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    // The click that brings the window to the front also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void EventPump::Pump() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
}

void EventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_WINDOWEVENT: return HandleWindow(event);
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event);
        case SDL_MOUSEWHEEL: return Input::Post(WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_TEXTINPUT: return Input::Post(TextTyped{event.text.text});
        case SDL_KEYDOWN:
            // SDL repeats this event while a key is held, and the repeats are posted too, so a
            // held Backspace goes on deleting.
            if (const std::optional<Key> key = KeyOf(event.key.keysym.sym)) Input::Post(KeyPressed{*key});
            return;
        default: return;
    }
}

void EventPump::HandleMouse(const SDL_Event& event) {
    // No finger means the mouse. Motion has to be dealt with first, because `event.button` holds
    // valid data for button events alone.
    if (event.type == SDL_MOUSEMOTION) return m_Pointer.Move(std::nullopt, ToScreen({event.motion.x, event.motion.y}));

    const std::optional<PointerButton> button = ButtonOf(event.button.button);
    if (!button) return;
    const Vec2 position = ToScreen({event.button.x, event.button.y});
    if (event.type == SDL_MOUSEBUTTONDOWN) return m_Pointer.Press({.button = *button}, position);
    m_Pointer.Release({.button = *button}, position);
}

void EventPump::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A finger on a touchpad moves the mouse, and is nowhere on the screen itself.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

    // SDL gives touches as fractions of the window: (0.5, 0.25) in a window of 800 x 600 is the
    // point (400, 150), the same units as the mouse has.
    const Vec2 position = ToScreen(Vec2(touch.x, touch.y) * m_Display.WindowSize());
    if (event.type == SDL_FINGERMOTION) return m_Pointer.Move(touch.fingerId, position);
    if (event.type == SDL_FINGERDOWN) return m_Pointer.Press({.finger = touch.fingerId}, position);
    m_Pointer.Release({.finger = touch.fingerId}, position);
}

void EventPump::HandleWindow(const SDL_Event& event) {
    // Whichever window the player has turned to will get the release.
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) m_Pointer.LetGo();

    // Asking for the flags at every window event covers minimizing, hiding and coming back alike,
    // with no case for each.
    const Uint32 flags = SDL_GetWindowFlags(SDL_GetWindowFromID(event.window.windowID));
    m_IsWindowShown = (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

Vec2 EventPump::ToScreen(Vec2 windowPoint) const {
    // The screen's size is read anew for each point, so a change of size counts from the next
    // event on.
    return m_Display.WindowToScreen(windowPoint, Screen::Size());
}

}  // namespace Engine
