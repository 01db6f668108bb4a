#include "engine/graphics/gl/TextureCache.h"

namespace Engine {
namespace {

/// Any smaller level would reach across the 8 pixels that lie between the sprites of an atlas.
constexpr int kSmallestMipmap = 3;

struct Layout {
    GLint stored;
    GLenum given;
    bool hasMipmaps;
};

/// A driver keeps three channels in four, for the alignment.
constexpr int kStoredRgbSize = 4;

Layout LayoutOf(Bitmap::Format format) {
    // Distance fields shrink well as they are, and a glyph atlas changes too often to rebuild its mipmaps.
    if (format == Bitmap::Format::Alpha) return {GL_R8, GL_RED, false};
    return format == Bitmap::Format::Rgb ? Layout{GL_RGB8, GL_RGB, true} : Layout{GL_RGBA8, GL_RGBA, true};
}

void Premultiply(Bitmap& bitmap) {
    if (bitmap.format != Bitmap::Format::Rgba) return;
    constexpr unsigned kFull = 255;
    uint8_t* const end = bitmap.bytes.data() + bitmap.bytes.size();
    for (uint8_t* pixel = bitmap.bytes.data(); pixel != end; pixel += 4) {
        for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>((pixel[i] * pixel[3] + kFull / 2) / kFull);
    }
}

void Allocate(const Texture& texture) {
    const Layout layout = LayoutOf(texture.Format());
    glTexImage2D(GL_TEXTURE_2D, 0, layout.stored, texture.Width(), texture.Height(), 0, layout.given, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, layout.hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipmap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    // One channel read four times is premultiplied white.
    const bool isOneChannel = layout.given == GL_RED;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, isOneChannel ? GL_RED : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, isOneChannel ? GL_RED : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, isOneChannel ? GL_RED : GL_ALPHA);
}

void Upload(Bitmap rows, int firstRow) {
    const Layout layout = LayoutOf(rows.format);
    Premultiply(rows);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, rows.width, rows.height, layout.given, GL_UNSIGNED_BYTE,
                    rows.bytes.data());
    if (layout.hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

int64_t TextureCache::Bytes() const {
    int64_t bytes = 0;
    for (const auto& [texture, copy] : m_Copies) {
        const int pixelSize = copy.format == Bitmap::Format::Rgb ? kStoredRgbSize : static_cast<int>(copy.format);
        const int levels = LayoutOf(copy.format).hasMipmaps ? kSmallestMipmap + 1 : 1;
        auto size = glm::ivec2(copy.size);
        for (int level = 0; level < levels && size.x > 0 && size.y > 0; ++level, size /= 2) {
            bytes += int64_t{size.x} * size.y * pixelSize;
        }
    }
    return bytes;
}

void TextureCache::Bind(const Texture& texture, int unit) {
    Copy& copy = m_Copies[&texture];
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.name);

    Texture::Rows& changed = texture.m_Changed;
    if (copy.size != texture.Size() || copy.format != texture.Format()) {
        Allocate(texture);
        copy.size = texture.Size();
        copy.format = texture.Format();
        changed = {0, texture.Height()};
    }
    if (changed.first < changed.end) {
        Upload(texture.CopyRows(changed), changed.first);
        changed = {};
    }
}

}  // namespace Engine
