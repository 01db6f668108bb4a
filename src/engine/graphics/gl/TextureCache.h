#pragma once

#include <cstdint>

#include "engine/graphics/Texture.h"
#include "engine/graphics/gl/AssetMap.h"
#include "engine/graphics/gl/GlObject.h"

namespace Engine {

/// Keeps a copy of each drawn texture on the graphics device, premultiplied so that filtering leaves no dark fringes.
class TextureCache {
public:
    /// Uploads whatever is new or has changed.
    void Bind(const Texture& texture, int unit);
    void FreeUnused() { ForgetDestroyedAssets(m_Copies); }
    /// What the copies take on the device, mipmaps included.
    int64_t Bytes() const;

private:
    struct Copy {
        GlObject name = GlObject::Make<glGenTextures, glDeleteTextures>();
        /// Zero until it has pixels.
        Vec2 size{0};
        Bitmap::Format format{};
    };

    AssetMap<Copy> m_Copies;
};

}  // namespace Engine
