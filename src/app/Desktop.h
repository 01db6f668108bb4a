#pragma once

#include <functional>
#include <optional>

#include "app/Game.h"

namespace App {

/// Opens a window and the sound and rumble devices, and plays the game on them in real time until it quits. Without a
/// data folder in `options` it saves in the user's. `onLaunched` runs ahead of the first frame.
void PlayOnDesktop(Engine::HostOptions options, const Core::BuildSettings& settings,
                   std::optional<glm::ivec2> windowSize, const std::function<void()>& onLaunched = {});

}  // namespace App
