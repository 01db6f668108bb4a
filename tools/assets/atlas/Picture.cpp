/*
 * Decodes, combines and encodes pictures as four bytes to a pixel, whatever channels the file has.
 * Paste fills a place from a PageLayout, padding included, so the target must be as large as the
 * layout's page. A failure to decode, encode or write is thrown with the file's name.
 */
#include "assets/atlas/Picture.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include <stb_image.h>
#include <stb_image_write.h>

#include "assets/common/Tool.h"

namespace AssetBuild {
namespace {

constexpr int kChannels = 4;

}  // namespace

Picture Picture::ReadPng(const std::filesystem::path& file) {
    Size size;
    // The deleter frees the decoder's buffer on the way out, also when making the picture throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(
        stbi_load(file.c_str(), &size.width, &size.height, nullptr, kChannels), stbi_image_free);
    if (!bytes) throw std::runtime_error(file.string() + ": " + stbi_failure_reason());

    Picture picture(size);
    std::memcpy(picture.m_Pixels.data(), bytes.get(), picture.m_Pixels.size() * kChannels);
    return picture;
}

Picture::Picture(Size size, uint32_t pixel)
    : m_Size(size), m_Pixels(static_cast<size_t>(size.width) * size.height, pixel) {}

// Looks at the fourth byte of each pixel, at 3, 7, 11 and on, and stops at the first that is not
// 255. Going by bytes keeps the result independent of the machine's byte order. An empty picture
// counts as opaque.
bool Picture::IsOpaque() const {
    constexpr uint8_t kOpaque = 255;
    const auto* bytes = reinterpret_cast<const uint8_t*>(m_Pixels.data());
    for (size_t alpha = 3; alpha < m_Pixels.size() * kChannels; alpha += kChannels) {
        if (bytes[alpha] != kOpaque) return false;
    }
    return true;
}

void Picture::Paste(const Picture& picture, const PageLayout::Place& place) {
    const auto [width, height] = picture.m_Size;
    for (int y = -place.padding; y < height + place.padding; ++y) {
        for (int x = -place.padding; x < width + place.padding; ++x) {
            // With a width of 100 and a padding of 8, x runs from -8 to 107: -8 to -1 read column
            // 0, and 100 to 107 read column 99.
            At(place.x + x, place.y + y) = picture.At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
        }
    }
}

void Picture::WritePng(const std::filesystem::path& file) const {
    // By way of memory, since the encoder does not notice a file that cannot take its bytes.
    std::string png;
    const auto append = [](void* out, void* bytes, int count) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), count);
    };
    // The last 0 is the stride, and means rows without gaps.
    if (!stbi_write_png_to_func(append, &png, m_Size.width, m_Size.height, kChannels, m_Pixels.data(), 0)) {
        throw std::runtime_error(file.string() + ": the picture cannot be encoded");
    }
    WriteBytes(file, png);
}

}  // namespace AssetBuild
