#include <optional>
#include <random>

#include "app/CommandLine.h"
#include "app/ConfiguredSettings.h"
#include "app/Game.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/RumbleDevice.h"
#include "engine/device/Folders.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Letterbox.h"
#include "engine/host/MainLoop.h"

namespace {

using namespace Engine;

constexpr const char* kTitle = "Demitasse";

void Play(HostOptions options, std::optional<glm::ivec2> windowSize) {
    Display display({.title = kTitle, .size = windowSize});
    AudioDevice audio;
    RumbleDevice rumble;

    if (options.dataFolder.empty()) options.dataFolder = UserDataFolder(kTitle);
    options.seed = std::random_device()();
    options.screen.height = ScreenHeightFor(display.WindowSize());
    options.display = &display;
    options.audio.mixer = audio.GetMixer();
    options.haptics = [&rumble](HapticPulse pulse) { rumble.Play(pulse); };

    App::Game game(options, App::ConfiguredSettings());
    RunMainLoop(game, display);
}

}  // namespace

int main(int argc, char** argv) {
    HostOptions options = App::GameOptions();
    std::optional<glm::ivec2> windowSize;

    App::CommandLine line("demitasse", "A merge game set in a coffee house.", "your data folder", options);
    line.AddSize("--window", windowSize, "Open a window of this size instead of one that fits the desktop");
    return line.Run(argc, argv, [&] { Play(options, windowSize); });
}
