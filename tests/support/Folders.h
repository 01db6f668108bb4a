#pragma once

#include <filesystem>

#include "engine/core/TemporaryFolder.h"

namespace Testing {

using Engine::TemporaryFolder;

/// The top of the source tree and of the build tree.
std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();

}  // namespace Testing
