#pragma once

#include <memory>
#include <string_view>

#include "engine/content/Asset.h"
#include "engine/core/Math.h"
#include "engine/graphics/Bitmap.h"

namespace Engine {

/// An image that can be drawn. Texture coordinates run from (0, 0) at its bottom-left corner to (1, 1).
/// It works with drawing off too: nothing goes to the graphics device before it is first drawn.
class Texture : public Asset {
public:
    /// The built file textures/`path`.png, which is not decoded before its pixels are needed.
    static std::unique_ptr<Texture> Load(std::string_view path);

    explicit Texture(Bitmap pixels);

    int Width() const;
    int Height() const;
    Vec2 Size() const { return {Width(), Height()}; }

    const Bitmap& Pixels() const;
    /// Whatever shows this texture follows.
    void SetPixels(Bitmap pixels);
    /// Overwrites the pixels under `part`, which has this texture's format, from column `x` and row `y` (from the top).
    void SetPixels(int x, int y, const Bitmap& part);
};

}  // namespace Engine
