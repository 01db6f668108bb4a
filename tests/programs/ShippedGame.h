#pragma once

#include <filesystem>

#include "app/Game.h"
#include "engine/host/Host.h"
#include "support/Folders.h"

namespace Testing {

/// The game as it ships, on this tree's content and built art, keeping its saves in `data`.
inline Engine::HostOptions ShippedGame(const std::filesystem::path& data) {
    Engine::HostOptions options = App::GameOptions();
    options.contentFolder = SourceFolder() / "content";
    options.builtFolder = BuildFolder() / "assets";
    options.dataFolder = data;
    return options;
}

/// The same on a screen of 1080 by `height`, with a notch of `notch` at the top.
inline Engine::HostOptions ShippedGame(const std::filesystem::path& data, int height, int notch) {
    Engine::HostOptions options = ShippedGame(data);
    options.screen.height = height;
    options.screen.unsafe.top = notch;
    return options;
}

}  // namespace Testing
