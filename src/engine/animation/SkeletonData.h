#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Timeline.h"
#include "engine/content/Asset.h"
#include "engine/graphics/Sprite.h"

namespace Engine {

/// The name of a bone, slot or clip, which remembers where it was written so that a fault can be shown there.
struct SkeletonName {
    const std::string& Text() const { return source.text; }

    ContentNode source;
    /// Where it refers to a bone or a slot, the place of that in its list.
    size_t index = 0;
};

template <>
struct Codec<SkeletonName> : PlainCodec<SkeletonName> {
    static void Read(const ContentValue& value, SkeletonName& out);
};

/// Where a bone is within its parent.
struct BonePose {
    Vec2 position{0};
    /// In degrees, anticlockwise.
    float rotation = 0;
    Vec2 scale{1};
};

/// What a slot shows.
struct SlotPose {
    Ref<Sprite> sprite;
    Color color = Color::White();
};

/// A bone of the skeleton as authored, with its pose at rest.
struct SkeletonBone : BonePose {
    static void Describe(TypeInfo<SkeletonBone>& type);

    SkeletonName name;
    std::optional<SkeletonName> parent;
};

/// A place for one sprite, centred on a bone.
struct SkeletonSlot : SlotPose {
    static void Describe(TypeInfo<SkeletonSlot>& type);

    SkeletonName name;
    SkeletonName bone;
    Vec2 offset{0};
    /// Without one, the sprite's own.
    std::optional<Vec2> size;
};

/// The keys of one bone in a clip.
struct BoneKeys {
    static void Describe(TypeInfo<BoneKeys>& type);

    SkeletonName bone;
    Timeline<Vec2> position;
    Timeline<float> rotation;
    Timeline<Vec2> scale;
};

/// The keys of one slot in a clip.
struct SlotKeys {
    static void Describe(TypeInfo<SlotKeys>& type);

    SkeletonName slot;
    Timeline<Ref<Sprite>> sprite;
    Timeline<Color> color;
    Timeline<float> alpha;
};

/// A named animation of the skeleton.
struct SkeletonClip {
    static void Describe(TypeInfo<SkeletonClip>& type);

    SkeletonName name;
    /// In seconds. It is at least the time of the last key.
    float duration = 0;
    std::vector<BoneKeys> bones;
    std::vector<SlotKeys> slots;
};

/// A figure of sprites on bones, at rest, and the clips that move it.
class SkeletonData final : public DataAsset {
public:
    static void Describe(TypeInfo<SkeletonData>& type);

    /// Parents come before their children.
    const std::vector<SkeletonBone>& Bones() const { return m_Bones; }
    /// Back to front.
    const std::vector<SkeletonSlot>& Slots() const { return m_Slots; }
    /// Null when there is none.
    const SkeletonClip* FindClip(std::string_view name) const;

    void OnValidate() override;

private:
    void Link(SkeletonClip& clip) const;

    std::vector<SkeletonBone> m_Bones;
    std::vector<SkeletonSlot> m_Slots;
    std::vector<SkeletonClip> m_Clips;
};

}  // namespace Engine
