#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace AssetBuild {

/// Where the atlas build reads its art and writes what it makes of it.
struct AtlasFolders {
    /// Holds `sprite`.svg.
    std::filesystem::path art;
    /// Holds `sprite`.png, drawn from it.
    std::filesystem::path rasters;
    std::filesystem::path output;
};

/// Writes the pages textures/`atlas`-N.png, in place of all earlier ones, and the index sprites/`atlas`.yaml that
/// `Engine::Sprite::Load` reads.
void BuildAtlas(const AtlasFolders& folders, const std::string& atlas, std::span<const std::string> sprites);

}  // namespace AssetBuild
