/*
 * Turns PNG and JPEG bytes into bitmaps and back by way of the stb libraries. Decoding checks the
 * signature, then the header, and only then unpacks the pixels, so unsuitable input is refused
 * early. Both encoders hand stb the same callback, which gathers the output in a string. A failure
 * throws `ImageError`, except in `ReadImageSize`, which returns nothing.
 */
#include "engine/graphics/ImageCodec.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <stb_image.h>
#include <stb_image_write.h>

namespace Engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG";
constexpr std::string_view kJpegSignature = "\xFF\xD8";
/// Keeps a damaged header from asking for gigabytes.
constexpr int kMaxSide = 8192;
// stb takes the length as an int. This limit, 2^30, fits into one, so the cast in `DecodeImage`
// cannot overflow.
constexpr size_t kMaxFileSize = size_t{1} << 30;

// stb may call this several times for one image, so each piece is added to the end of the string
// that `file` points to.
void Append(void* file, void* bytes, int count) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), count);
}

}  // namespace

Bitmap DecodeImage(std::string_view bytes) {
    // stb reads other formats too, and this check keeps them out.
    if (!bytes.starts_with(kPngSignature) && !bytes.starts_with(kJpegSignature)) {
        throw ImageError("The bytes are neither a PNG nor a JPEG image");
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const auto size = static_cast<int>(std::min(bytes.size(), kMaxFileSize));

    Bitmap bitmap;
    int channels = 0;
    if (!stbi_info_from_memory(data, size, &bitmap.width, &bitmap.height, &channels) ||
        std::max(bitmap.width, bitmap.height) > kMaxSide) {
        throw ImageError("The image's header is damaged, or the image is too large");
    }
    // The last argument makes stb convert to the bitmap's own pixel size, whatever the file holds;
    // `channels` merely reports the file's count. The pointer frees stb's memory even if the copy
    // below throws.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(data, size, &bitmap.width, &bitmap.height, &channels, bitmap.PixelSize()),
        &stbi_image_free);
    if (!pixels) throw ImageError("The image is damaged");

    bitmap.bytes.assign(pixels.get(), pixels.get() + bitmap.RowSize() * bitmap.height);
    return bitmap;
}

std::optional<ImageSize> ReadImageSize(const std::filesystem::path& file) {
    ImageSize size;
    int channels = 0;
    if (!stbi_info(file.c_str(), &size.width, &size.height, &channels)) return std::nullopt;
    return size;
}

std::string EncodeJpeg(const Bitmap& bitmap, int quality) {
    bitmap.RequireWhole();
    std::string file;
    if (!stbi_write_jpg_to_func(Append, &file, bitmap.width, bitmap.height, bitmap.PixelSize(), bitmap.bytes.data(),
                                quality)) {
        throw ImageError("The image cannot be encoded as JPEG");
    }
    return file;
}

std::string EncodePng(const Bitmap& bitmap) {
    bitmap.RequireWhole();
    std::string file;
    if (!stbi_write_png_to_func(Append, &file, bitmap.width, bitmap.height, bitmap.PixelSize(), bitmap.bytes.data(),
                                static_cast<int>(bitmap.RowSize()))) {
        throw ImageError("The image cannot be encoded as PNG");
    }
    return file;
}

}  // namespace Engine
