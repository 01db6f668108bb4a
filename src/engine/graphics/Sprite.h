#pragma once

#include <memory>
#include <string_view>

#include "engine/content/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Texture.h"

namespace Engine {

/// A picture within a texture. The sprite "ui/panel" is what the asset build makes of art/ui/panel.svg.
class Sprite final : public Asset {
public:
    static std::unique_ptr<Sprite> Load(std::string_view path);
    /// Answers without loading anything.
    static bool Exists(std::string_view path);

    Sprite(Ref<Texture> texture, const Rect& uv, Vec2 size, const Insets& border = {}, bool isOpaque = false)
        : m_Texture(texture), m_Uv(uv), m_Size(size), m_Border(border), m_IsOpaque(isOpaque) {}
    /// The whole of a texture.
    explicit Sprite(Texture& texture)
        : Sprite(texture, {0, 0, 1, 1}, texture.Size(), {}, texture.Format() == Bitmap::Format::Rgb) {}

    Ref<Texture> GetTexture() const { return m_Texture; }
    const Rect& Uv() const { return m_Uv; }
    /// In pixels of the screen, as it was drawn.
    Vec2 Size() const { return m_Size; }
    /// The edges that keep their thickness when it is stretched in nine slices, in the units of `Size`.
    const Insets& Border() const { return m_Border; }
    /// Whether none of its pixels lets anything behind it show through: a sprite of an atlas is so when the atlas
    /// says it is.
    bool IsOpaque() const { return m_IsOpaque; }

private:
    Ref<Texture> m_Texture;
    Rect m_Uv;
    Vec2 m_Size;
    Insets m_Border;
    bool m_IsOpaque = false;
};

}  // namespace Engine
