#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// Pixels in memory, row by row from the top, without padding.
struct Bitmap {
    /// The value is the number of bytes in a pixel. `Rgba` has straight alpha.
    enum class Format { Alpha = 1, Rgb = 3, Rgba = 4 };

    int width = 0;
    int height = 0;
    Format format = Format::Rgba;
    std::vector<uint8_t> bytes;
};

}  // namespace Engine
