#include "engine/host/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/device/Application.h"
#include "engine/host/EventPump.h"
#include "engine/host/Host.h"
#include "engine/ui/KeyboardFocus.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

/// The cap when the game leaves the pace to the display, since not every display sets one.
constexpr int kHighestFrameRate = 240;
/// Enough for timers and saves to go on behind a minimised window.
constexpr int kHiddenFrameRate = 10;

Clock::duration FramePeriod(bool isShown) {
    const int wanted = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : kHighestFrameRate;
    return Clock::duration(std::chrono::seconds(1)) / (isShown ? wanted : kHiddenFrameRate);
}

void ApplySleepSetting() {
    // Neither call does anything when the setting is already so.
    if (Application::NeverSleep()) return SDL_DisableScreenSaver();
    SDL_EnableScreenSaver();
}

/// A real keyboard is always listened to, or the keys that follow hard on a click would be lost.
void ApplyScreenKeyboard() {
    const bool isWanted = !SDL_HasScreenKeyboardSupport() || KeyboardFocus::IsTextInputWanted();
    if (isWanted == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (isWanted) return SDL_StartTextInput();
    SDL_StopTextInput();
}

}  // namespace

void RunMainLoop(Host& host, const Display& display) {
    EventPump events(display);
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;

    while (!Application::IsQuitting()) {
        std::this_thread::sleep_until(due);
        // A request to quit still gets this frame, which saves what its listeners commit.
        events.Pump();

        const Clock::time_point now = Clock::now();
        host.Step(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
        if (events.IsWindowShown()) host.Draw();
        ApplySleepSetting();
        ApplyScreenKeyboard();

        // Keeping to a beat stops long sleeps from adding up. Time lost in a slow frame is not made up for.
        due = std::max(due + FramePeriod(events.IsWindowShown()), Clock::now());
    }
}

}  // namespace Engine
