#include "engine/graphics/SpriteRenderer.h"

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

void SpriteRenderer::Draw(DrawList& list, const Mat4& worldToScreen) const {
    const Sprite* sprite = m_Sprite.Get();
    const Texture* texture = sprite ? sprite->GetTexture().Get() : nullptr;
    if (!texture) return;

    const Transform& transform = GetTransform();
    const Vec2 size = sprite->Size() * Vec2(m_FlipX ? -1 : 1, 1);
    const Vec2 corner = -size * transform.Pivot();
    const Mat4 localToScreen = worldToScreen * transform.LocalToWorld();
    list.SetTransform(m_Material ? m_Material->Animate(localToScreen) : localToScreen);
    list.SetMaterial(m_Material.Get());
    list.AddRect({corner.x, corner.y, size.x, size.y}, sprite->Uv(), {texture, m_Color});
}

}  // namespace Engine
