#pragma once

#include <filesystem>

namespace Engine {

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

/// Where this user's programs keep their data, in a folder called `name`. It is made if it is missing.
std::filesystem::path UserDataFolder(const char* name);

}  // namespace Engine
