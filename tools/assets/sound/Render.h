#pragma once

#include <filesystem>
#include <string>

#include "assets/sound/Recipe.h"
#include "assets/sound/Sox.h"

namespace AssetBuild {

/// The sound of a recipe at its peak level, the same every time. Throws `SourceError`.
Signal Render(const Recipe& recipe, const std::filesystem::path& sox);

/// The bytes of a 16-bit WAV file.
std::string EncodeWav(const Signal& signal);

}  // namespace AssetBuild
