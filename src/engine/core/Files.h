#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// All bytes of a file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Gives a file these bytes, or leaves it as it was and throws `std::system_error`. Not even a kill or a loss of power
/// leaves half of them. Any thread may call it.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Engine
