#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Math.h"
#include "engine/graphics/Bitmap.h"

namespace Engine {

/// An image that can be drawn. Texture coordinates run from (0, 0) at its bottom-left corner to (1, 1).
/// It works with drawing off too: nothing goes to the graphics device before it is first drawn.
class Texture : public Asset {
public:
    /// The built file textures/`path`.png, which a worker begins to make ready for the graphics device at once, so
    /// that no frame has to. With drawing off it is not decoded before its pixels are asked for.
    static std::unique_ptr<Texture> Load(std::string_view path);

    /// How many levels of detail the device keeps of a texture in this format: the texture and its halvings down to an
    /// eighth, since any smaller one would reach across the 8 pixels that lie between the sprites of an atlas. A
    /// texture of one channel has itself alone: distance fields shrink well as they are, and a glyph atlas changes too
    /// often to rebuild its levels.
    static int DetailLevels(Bitmap::Format format);
    /// What the device is given of a whole texture: each of its levels of detail, from the texture itself down, with
    /// colours premultiplied.
    using Levels = std::vector<Bitmap>;

    explicit Texture(Bitmap pixels);

    int Width() const { return m_Pixels.width; }
    int Height() const { return m_Pixels.height; }
    Bitmap::Format Format() const { return m_Pixels.format; }
    Vec2 Size() const { return {Width(), Height()}; }

    const Bitmap& Pixels() const;
    /// Whatever shows this texture follows.
    void SetPixels(Bitmap pixels);
    /// Overwrites the pixels under `part`, which has this texture's format, from column `x` and row `y` (from the top).
    void SetPixels(int x, int y, const Bitmap& part);

private:
    friend class TextureCache;

    /// The rows from `first` up to, but without, `end`.
    struct Rows {
        int first = 0;
        int end = 0;
    };

    Texture(std::filesystem::path file, int width, int height);

    bool IsInMemory() const { return !m_Pixels.bytes.empty(); }
    void DecodeAhead();
    Bitmap ReadFromFile() const;
    /// Leaves a texture that is still in its file there.
    Bitmap CopyRows(Rows rows) const;
    /// The levels that a worker has made of the file, once: none when they are not what the device needs of `rows`.
    /// Throws the file's fault.
    std::optional<Levels> TakeLevelsMadeAhead(Rows rows) const;

    std::filesystem::path m_File;
    /// Valid from the load until the device is first given the texture.
    mutable std::future<Levels> m_LevelsAhead;
    /// Has no bytes until somebody asks for those of the file.
    mutable Bitmap m_Pixels;
    /// What the graphics device has not been given yet.
    mutable Rows m_Changed;
};

}  // namespace Engine
