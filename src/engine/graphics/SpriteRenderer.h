#pragma once

#include <array>
#include <cstdint>

#include "engine/content/BindableEvent.h"
#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/SceneBehaviour.h"

namespace Engine {

class DrawList;

/// Shows a sprite to cameras, one world unit to each of its pixels. The node's pivot says which point of the sprite
/// stands at the node's position.
class SpriteRenderer final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<SpriteRenderer>& type);

    Ref<Sprite> GetSprite() const { return m_Sprite; }
    void SetSprite(Ref<Sprite> sprite) { m_Sprite = sprite; }

    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }

    /// A higher one lies on top. Among equals, so does the one that comes later in the hierarchy.
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    /// Mirrors the sprite about the pivot.
    bool FlipX() const { return m_FlipX; }
    void SetFlipX(bool flip) { m_FlipX = flip; }

    /// None means the plain shader.
    Ref<Material> GetMaterial() const { return m_Material; }
    void SetMaterial(Ref<Material> material) { m_Material = material; }

    /// The corners of the sprite in the node's own space, as `Rect::Corners` orders them; all at the pivot without a
    /// sprite.
    std::array<Vec3, 4> LocalCorners() const;
    /// The upright box in the world around the sprite.
    Bounds GetBounds() const;

    /// Whether some camera showed any of it in the latest drawing of the screen.
    bool IsVisible() const { return m_IsVisible; }
    /// Raised with true when a camera begins to show it, and with false when none shows it any more.
    BindableEvent<bool>& VisibilityChanged() { return m_VisibilityChanged; }

    void Draw(DrawList& list, const Mat4& worldToScreen) const;

private:
    friend class RendererVisibility;

    Ref<Sprite> m_Sprite;
    Color m_Color = Color::White();
    int m_SortingOrder = 0;
    bool m_FlipX = false;
    Ref<Material> m_Material;

    bool m_IsVisible = false;
    /// The round of `RendererVisibility` in which a camera last showed it.
    uint64_t m_SeenInRound = 0;
    BindableEvent<bool> m_VisibilityChanged;
};

}  // namespace Engine
