#include "engine/graphics/Bitmap.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace Engine {
namespace {

constexpr uint8_t kFull = 255;

Color::Bytes ReadPixel(const uint8_t* pixel, Bitmap::Format format) {
    if (format == Bitmap::Format::Alpha) return {kFull, kFull, kFull, pixel[0]};
    return {pixel[0], pixel[1], pixel[2], format == Bitmap::Format::Rgba ? pixel[3] : kFull};
}

template <class PixelAt>
Bitmap Generate(int width, int height, Bitmap::Format format, PixelAt pixelAt) {
    Bitmap bitmap{width, height, format};
    const size_t count = static_cast<size_t>(std::max(width, 0)) * std::max(height, 0);
    const int size = bitmap.PixelSize();
    const int firstChannel = format == Bitmap::Format::Alpha ? 3 : 0;
    bitmap.bytes.resize(count * size);
    for (size_t i = 0; i < count; ++i) {
        const Color::Bytes pixel = pixelAt(i);
        std::copy_n(&pixel[firstChannel], size, &bitmap.bytes[i * size]);
    }
    return bitmap;
}

}  // namespace

Bitmap Bitmap::Filled(int width, int height, Format format, const Color& color) {
    return Generate(width, height, format, [pixel = color.ToBytes()](size_t) { return pixel; });
}

void Bitmap::RequireWhole() const {
    if (width > 0 && height > 0 && bytes.size() == RowSize() * height) return;
    throw std::invalid_argument(fmt::format("{} bytes are no image of {} x {} pixels", bytes.size(), width, height));
}

Color Bitmap::At(int x, int y) const {
    RequireWhole();
    if (x < 0 || x >= width || y < 0 || y >= height) {
        throw std::out_of_range(fmt::format("An image of {} x {} pixels has none at {}, {}", width, height, x, y));
    }
    return Color::FromBytes(ReadPixel(&bytes[y * RowSize() + static_cast<size_t>(x) * PixelSize()], format));
}

Bitmap Bitmap::ConvertedTo(Format wanted) const {
    RequireWhole();
    if (wanted == format) return *this;
    return Generate(width, height, wanted, [this](size_t i) { return ReadPixel(&bytes[i * PixelSize()], format); });
}

}  // namespace Engine
