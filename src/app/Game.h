#pragma once

#include "engine/host/Host.h"
#include "shell/BuildSettings.h"

namespace App {

/// The game as it ships: its version, the classes of all layers, and the content and built assets that lie beside
/// the program's folder. The data folder, the seed and the clock are the caller's to choose.
Engine::HostOptions GameOptions();

/// One run of the whole game. Its first frame opens the first scene of the content's list.
class Game : public Engine::Host {
public:
    /// Tools and tests choose their own `settings`, so that they play the same in every build.
    explicit Game(const Engine::HostOptions& options, const Core::BuildSettings& settings = {});
};

}  // namespace App
