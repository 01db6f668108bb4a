#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/graphics/Bitmap.h"

namespace Engine {

/// Bytes that were taken for an image are none.
class ImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ImageSize {
    int width = 0;
    int height = 0;
};

/// Reads a PNG or a JPEG as `Rgba`, and ignores whatever follows the image's end. Throws `ImageError`.
Bitmap DecodeImage(std::string_view bytes);

/// Reads no more of a file than its header. Nothing when that is not the header of an image.
std::optional<ImageSize> ReadImageSize(const std::filesystem::path& file);

/// The bytes of a JPEG file, without the alpha. `quality` runs from 1 to 100.
std::string EncodeJpeg(const Bitmap& bitmap, int quality);
/// The bytes of a PNG file. An `Alpha` bitmap comes out grey.
std::string EncodePng(const Bitmap& bitmap);

}  // namespace Engine
