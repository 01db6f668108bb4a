#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"

namespace Engine {

/// Pixels in memory, row by row from the top, without padding.
struct Bitmap {
    /// The value is the number of bytes in a pixel. `Rgba` has straight alpha.
    enum class Format { Alpha = 1, Rgb = 3, Rgba = 4 };

    int width = 0;
    int height = 0;
    Format format = Format::Rgba;
    std::vector<uint8_t> bytes;

    static Bitmap Filled(int width, int height, Format format, const Color& color);

    int PixelSize() const { return static_cast<int>(format); }
    size_t RowSize() const { return static_cast<size_t>(width) * PixelSize(); }
    /// Throws `std::invalid_argument` unless there is at least one pixel, and exactly the bytes for all of them.
    void RequireWhole() const;

    /// The pixel in column `x` and row `y` (from the top). `Alpha` pixels are white, and `Rgb` ones opaque.
    Color At(int x, int y) const;
    Bitmap ConvertedTo(Format wanted) const;
    /// Multiplies the colour of each `Rgba` pixel by its alpha, as blending and filtering on the device expect.
    void PremultiplyAlpha();
    /// Half as wide and half as high, rounded down but never below one pixel: each pixel the mean of the two by two
    /// that it stands for. Colours should be premultiplied, or transparent pixels darken their neighbours.
    Bitmap Halved() const;

    friend bool operator==(const Bitmap&, const Bitmap&) = default;
};

}  // namespace Engine
