#pragma once

#include "engine/graphics/Texture.h"

namespace Engine {

/// A texture for a camera to draw into. It is opaque, and black until then.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height)
        : Texture(Bitmap::Filled(width, height, Bitmap::Format::Rgba, Color::Black())) {}

    /// Gives `texture`, which keeps its format, the size and the pixels of this one.
    void ReadInto(Texture& texture) const { texture.SetPixels(Pixels().ConvertedTo(texture.Format())); }
};

}  // namespace Engine
