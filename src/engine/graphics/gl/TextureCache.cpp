/*
 * Creates, fills and measures the device's copies of textures. `Bind` allocates storage when the
 * size or format differs from the copy's, then sends the rows that the texture's `m_Changed`
 * names. They come either as levels made ahead or as pixels from memory, whose smaller levels the
 * device makes. The helpers act on whatever texture is bound to the active unit, so `Bind` binds
 * first.
 */
#include "engine/graphics/gl/TextureCache.h"

namespace Engine {
namespace {

struct Layout {
    GLint stored;
    GLenum given;
    int levels;
};

/// A driver keeps three channels in four, for the alignment.
constexpr int kStoredRgbSize = 4;

Layout LayoutOf(Bitmap::Format format) {
    const int levels = Texture::DetailLevels(format);
    if (format == Bitmap::Format::Alpha) return {GL_R8, GL_RED, levels};
    return format == Bitmap::Format::Rgb ? Layout{GL_RGB8, GL_RGB, levels} : Layout{GL_RGBA8, GL_RGBA, levels};
}

void Allocate(const Texture& texture) {
    const Layout layout = LayoutOf(texture.Format());
    glTexImage2D(GL_TEXTURE_2D, 0, layout.stored, texture.Width(), texture.Height(), 0, layout.given, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, layout.levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    // Without this limit GL would expect mipmaps down to a single pixel and treat the texture as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, layout.levels - 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    // One channel read four times is premultiplied white.
    const bool isOneChannel = layout.given == GL_RED;
    // Set for the other formats as well, since the texture object keeps its parameters and may
    // have held one channel before.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, isOneChannel ? GL_RED : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, isOneChannel ? GL_RED : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, isOneChannel ? GL_RED : GL_ALPHA);
}

/// Pixels that are in memory may change at any time, and the device makes their smaller levels.
void Upload(Bitmap rows, int firstRow) {
    const Layout layout = LayoutOf(rows.format);
    rows.PremultiplyAlpha();
    // Rows are packed without gaps. An RGB row of 3 pixels has 9 bytes, but GL's default alignment
    // of 4 would step 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, rows.width, rows.height, layout.given, GL_UNSIGNED_BYTE,
                    rows.bytes.data());
    if (layout.levels > 1) glGenerateMipmap(GL_TEXTURE_2D);
}

/// Levels that a worker has made ready, which leave the frame only the copying.
void Upload(const Texture::Levels& levels) {
    const Layout layout = LayoutOf(levels.front().format);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const Bitmap& whole = levels.front();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, whole.width, whole.height, layout.given, GL_UNSIGNED_BYTE,
                    whole.bytes.data());
    // `Allocate` gave storage to level 0 alone, so the smaller levels are defined here together
    // with their pixels.
    for (size_t level = 1; level < levels.size(); ++level) {
        const Bitmap& smaller = levels[level];
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), layout.stored, smaller.width, smaller.height, 0,
                     layout.given, GL_UNSIGNED_BYTE, smaller.bytes.data());
    }
}

}  // namespace

int64_t TextureCache::Bytes() const {
    int64_t bytes = 0;
    for (const auto& [texture, copy] : m_Copies) {
        // Apart from RGB, the format's value is its number of bytes per pixel. With four levels, a
        // 256 x 128 RGB texture counts 131072 + 32768 + 8192 + 2048 = 174080 bytes.
        const int pixelSize = copy.format == Bitmap::Format::Rgb ? kStoredRgbSize : static_cast<int>(copy.format);
        const int levels = LayoutOf(copy.format).levels;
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
        // New storage has no defined contents, so all rows count as changed, whatever was marked
        // before.
        changed = {0, texture.Height()};
    }
    if (changed.first < changed.end) {
        if (const auto levels = texture.TakeLevelsMadeAhead(changed)) {
            Upload(*levels);
        } else {
            Upload(texture.CopyRows(changed), changed.first);
        }
        // Cleared last, so that the rows stay marked if getting the pixels throws.
        changed = {};
    }
}

}  // namespace Engine
