#pragma once

#include <string_view>

#include "app/Game.h"
#include "engine/core/TemporaryFolder.h"

namespace Bench {

/// A new install of the game with drawing off, on a simulated clock.
class Stage {
public:
    /// Plays the content of this folder in tests/fixtures, or without one the game's own.
    explicit Stage(std::string_view fixture = {});

    /// All that a frame costs before the graphics device takes over.
    const Engine::DrawList& Frame();
    void Play(double seconds);

private:
    Engine::TemporaryFolder m_DataFolder;
    App::Game m_Game;
};

}  // namespace Bench
