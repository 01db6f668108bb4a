/*
 * Opens the window and the devices, fills in the options that depend on them, then builds the game
 * and runs it until the main loop returns.
 */
#include "app/Desktop.h"

#include <random>
#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/RumbleDevice.h"
#include "engine/device/Folders.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Letterbox.h"
#include "engine/host/MainLoop.h"

namespace App {
namespace {

constexpr const char* kTitle = "Demitasse";

}  // namespace

using namespace Engine;

void PlayOnDesktop(HostOptions options, const Core::BuildSettings& settings, std::optional<glm::ivec2> windowSize,
                   const std::function<void()>& onLaunched) {
    // The devices are declared before the game and so destroyed after it, which keeps the display
    // pointer and the rumble reference in its options valid for its whole life.
    Display display({.title = kTitle, .size = std::move(windowSize)});
    AudioDevice audio;
    RumbleDevice rumble;

    if (options.dataFolder.empty()) options.dataFolder = UserDataFolder(kTitle);
    options.seed = std::random_device()();
    options.screen.height = ScreenHeightFor(display.WindowSize());
    options.display = &display;
    options.audio.mixer = audio.GetMixer();
    options.haptics = [&rumble](HapticPulse pulse) { rumble.Play(pulse); };

    Game game(options, settings);
    if (onLaunched) onLaunched();
    RunMainLoop(game, display);
}

}  // namespace App
