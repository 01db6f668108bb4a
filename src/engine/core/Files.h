#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

/// All bytes of a file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace Engine
