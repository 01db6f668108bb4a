#pragma once

#include <array>
#include <filesystem>
#include <string_view>

#include "assets/atlas/PageLayout.h"

namespace AssetBuild {

/// Left, top, right and bottom, in pixels.
using Insets = std::array<double, 4>;

/// The nine-slice insets in the `data-insets` attribute of an SVG's root element: one number for all edges, or four.
/// They are zero without the attribute. Throws `SourceError` when they are malformed or do not fit in `size`.
Insets ReadInsets(std::string_view svg, Size size, const std::filesystem::path& file);

}  // namespace AssetBuild
