/*
 * Builds, reads, converts and shrinks pixel arrays of one, three or four bytes a pixel. `Filled`
 * and `ConvertedTo` both go through `Generate`, which asks a callback for four channels by pixel
 * index and stores those that the format keeps; `ReadPixel` widens stored pixels back to four.
 * Size and bytes are open fields that may disagree, so `At`, `ConvertedTo` and `Halved` call
 * `RequireWhole` before they index.
 */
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
    // A negative side counts as 0, or the cast would turn it into a huge count.
    const size_t count = static_cast<size_t>(std::max(width, 0)) * std::max(height, 0);
    const int size = bitmap.PixelSize();
    // `Alpha` keeps just the last of the four channels; `Rgb` starts at the first and stops before
    // alpha.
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
    // The signs are tested first, because `RowSize` casts a negative width to a huge unsigned
    // number.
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

void Bitmap::PremultiplyAlpha() {
    if (format != Format::Rgba) return;
    uint8_t* const end = bytes.data() + bytes.size();
    for (uint8_t* pixel = bytes.data(); pixel != end; pixel += 4) {
        // Adding 127 rounds to the nearest value: 100 at alpha 2 gives 327 / 255 = 1, where plain
        // division would give 0.
        for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>((pixel[i] * pixel[3] + kFull / 2) / kFull);
    }
}

Bitmap Bitmap::Halved() const {
    RequireWhole();
    Bitmap half{std::max(width / 2, 1), std::max(height / 2, 1), format};
    const size_t size = PixelSize();
    half.bytes.resize(half.RowSize() * half.height);
    uint8_t* out = half.bytes.data();
    for (int y = 0; y < half.height; ++y) {
        // The clamp matters for a side of one pixel, whose only row or column is then read twice.
        // Of five rows, 0 to 3 make two, and the last is left out.
        const uint8_t* top = &bytes[std::min(2 * y, height - 1) * RowSize()];
        const uint8_t* bottom = &bytes[std::min(2 * y + 1, height - 1) * RowSize()];
        for (int x = 0; x < half.width; ++x) {
            const size_t left = std::min(2 * x, width - 1) * size;
            const size_t right = std::min(2 * x + 1, width - 1) * size;
            for (size_t channel = 0; channel < size; ++channel) {
                const unsigned sum =
                    top[left + channel] + top[right + channel] + bottom[left + channel] + bottom[right + channel];
                *out++ = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace Engine
