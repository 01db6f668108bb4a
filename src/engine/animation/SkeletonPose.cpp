/*
 * Works out how a skeleton stands and draws it: Reset copies the resting values, Apply overwrites
 * those that have keys, and Draw makes matrices of the bones and textured quads of the slots.
 * Reset must come first, since it sizes the lists to match those of the SkeletonData, and one
 * index then serves for both.
 */
#include "engine/animation/SkeletonPose.h"

#include <array>

#include "engine/graphics/DrawList.h"

namespace Engine {

void SkeletonPose::Reset(const SkeletonData& data) {
    // This copies just the BonePose part of each bone, and the slots below likewise keep just
    // their SlotPose.
    m_Bones.assign(data.Bones().begin(), data.Bones().end());
    m_Slots.assign(data.Slots().begin(), data.Slots().end());
}

void SkeletonPose::Apply(const SkeletonClip& clip, float time) {
    for (const BoneKeys& keys : clip.bones) {
        BonePose& bone = m_Bones.at(keys.bone.index);
        keys.position.Apply(time, bone.position);
        keys.rotation.Apply(time, bone.rotation);
        keys.scale.Apply(time, bone.scale);
    }
    for (const SlotKeys& keys : clip.slots) {
        SlotPose& slot = m_Slots.at(keys.slot.index);
        keys.sprite.Apply(time, slot.sprite);
        keys.color.Apply(time, slot.color);
        // Alpha comes after colour, because a colour key overwrites the alpha too.
        keys.alpha.Apply(time, slot.color.a);
    }
}

void SkeletonPose::Draw(const SkeletonData& data, DrawList& list, const Color& tint) {
    m_BoneToSkeleton.resize(m_Bones.size());
    for (size_t i = 0; i < m_Bones.size(); ++i) {
        const BonePose& bone = m_Bones[i];
        const Mat4 local = Trs({bone.position, 0}, FromEuler({0, 0, bone.rotation}), {bone.scale, 1});
        const auto& parent = data.Bones().at(i).parent;
        // Parents are listed first, so the parent's matrix is ready. The local one acts first: a
        // bone at (1, 0) in an unturned, unscaled parent at (10, 0) lands at (11, 0).
        m_BoneToSkeleton[i] = parent ? m_BoneToSkeleton.at(parent->index) * local : local;
    }

    for (size_t i = 0; i < m_Slots.size(); ++i) {
        const Sprite* sprite = m_Slots[i].sprite.Get();
        if (!sprite) continue;
        const SkeletonSlot& slot = data.Slots().at(i);
        const Vec2 half = slot.size.value_or(sprite->Size()) / 2.0F;
        std::array corners = Rect::Between(slot.offset - half, slot.offset + half).Corners();
        for (Vec2& corner : corners) corner = m_BoneToSkeleton.at(slot.bone.index) * Vec4(corner, 0, 1);
        list.AddQuad(corners, sprite->Uv().Corners(), {sprite->GetTexture().Get(), m_Slots[i].color * tint});
    }
}

}  // namespace Engine
