#pragma once

#include "shell/BuildSettings.h"

namespace App {

/// The settings that CMake was given for this build.
Core::BuildSettings ConfiguredSettings();

}  // namespace App
