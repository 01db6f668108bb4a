/*
 * Places a sprite around its node's pivot, for measuring as well as for drawing. Corners and drawn
 * quad derive from the same signed size, so they agree when the sprite is mirrored. A material's
 * turning enters in `Draw` alone, so `GetBounds` gives the box of the unturned sprite.
 */
#include "engine/graphics/SpriteRenderer.h"

#include <algorithm>

#include "engine/content/TypeInfo.h"
#include "engine/graphics/DrawList.h"

namespace Engine {

void SpriteRenderer::Describe(TypeInfo<SpriteRenderer>& type) {
    type.Field("sprite", &SpriteRenderer::m_Sprite);
    type.Field("color", &SpriteRenderer::m_Color);
    type.Field("sortingOrder", &SpriteRenderer::m_SortingOrder);
    type.Field("flipX", &SpriteRenderer::m_FlipX);
    type.Field("material", &SpriteRenderer::m_Material);
    type.Operation("SetSprite", &SpriteRenderer::SetSprite);
    type.Operation("SetColor", &SpriteRenderer::SetColor);
}

std::array<Vec3, 4> SpriteRenderer::LocalCorners() const {
    const Sprite* sprite = m_Sprite.Get();
    // A negative width mirrors the sprite about the pivot. With a width of 10 and a pivot of 0.25
    // it runs from -2.5 to 7.5; flipped, it runs from 2.5 to -7.5.
    const Vec2 size = sprite ? sprite->Size() * Vec2(m_FlipX ? -1 : 1, 1) : Vec2(0);
    const Vec2 corner = -size * GetTransform().Pivot();
    const Rect area{corner.x, corner.y, size.x, size.y};
    std::array<Vec3, 4> corners;
    std::ranges::transform(area.Corners(), corners.begin(), [](Vec2 point) { return Vec3(point, 0); });
    return corners;
}

Bounds SpriteRenderer::GetBounds() const {
    std::array<Vec3, 4> corners = LocalCorners();
    // All four corners are needed, since two opposite ones do not span the box of a rotated node.
    for (Vec3& corner : corners) corner = GetTransform().TransformPoint(corner);
    return Bounds::Around(corners);
}

void SpriteRenderer::Draw(DrawList& list, const Mat4& worldToScreen) const {
    const Sprite* sprite = m_Sprite.Get();
    const Texture* texture = sprite ? sprite->GetTexture().Get() : nullptr;
    if (!texture) return;

    const Transform& transform = GetTransform();
    const Vec2 size = sprite->Size() * Vec2(m_FlipX ? -1 : 1, 1);
    const Vec2 corner = -size * transform.Pivot();
    const Mat4 localToScreen = worldToScreen * transform.LocalToWorld();
    // The list applies its transform and material to the quads that follow, so both are set before
    // `AddRect`. Setting them even without a material replaces what the previous renderer left.
    list.SetTransform(m_Material ? m_Material->Animate(localToScreen) : localToScreen);
    list.SetMaterial(m_Material.Get());
    list.AddRect({corner.x, corner.y, size.x, size.y}, sprite->Uv(), {texture, m_Color});
}

}  // namespace Engine
