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

}  // namespace Testing
