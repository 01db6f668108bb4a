/*
 * Reads a skeleton asset and turns the names by which its parts refer to each other into list
 * indices. Reading a name keeps just its source node, and the Describe functions tie the members
 * to their field names. OnValidate needs the filled lists: it checks that names are unique, then
 * resolves each reference and settles how long each clip lasts. Posing and drawing later go by
 * these indices without searching, so they depend on that pass having run.
 */
#include "engine/animation/SkeletonData.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/content/TypeInfo.h"

namespace Engine {
namespace {

/// The size of the list when no part has this name.
template <class Part>
size_t IndexOf(const std::vector<Part>& parts, std::string_view name) {
    const auto found = std::ranges::find_if(parts, [&](const Part& part) { return part.name.Text() == name; });
    return static_cast<size_t>(found - parts.begin());
}

/// A name that was left out has no line of its own, so that fault is reported for the whole asset.
void RequireGiven(const SkeletonName& name, std::string_view kind) {
    if (!name.source.file) throw std::invalid_argument(fmt::format("the name of a {} is missing", kind));
}

template <class Part>
void RequireUniqueNames(const std::vector<Part>& parts, std::string_view kind) {
    for (size_t i = 0; i < parts.size(); ++i) {
        const SkeletonName& name = parts[i].name;
        RequireGiven(name, kind);
        // The search gives the first match, so a part that finds an index other than its own has a
        // namesake before it. In the list a, b, a the last part finds 0 instead of 2.
        if (IndexOf(parts, name.Text()) != i)
            name.source.Fail(fmt::format("two {}s are named '{}'", kind, name.Text()));
    }
}

template <class Part>
void Resolve(SkeletonName& name, const std::vector<Part>& parts, std::string_view kind) {
    RequireGiven(name, kind);
    // An index equal to the size of the list means that nothing was found, so it must not be used
    // to reach a part.
    name.index = IndexOf(parts, name.Text());
    if (name.index == parts.size()) name.source.Fail(fmt::format("there is no {} '{}'", kind, name.Text()));
}

}  // namespace

void Codec<SkeletonName>::Read(const ContentValue& value, SkeletonName& out) {
    if (!value.IsScalar()) value.FailExpecting("a name");
    // The index is left for OnValidate, because the list that the name refers to may still be
    // incomplete while names are read.
    out.source = value.Raw();
}

void SkeletonBone::Describe(TypeInfo<SkeletonBone>& type) {
    type.Field("name", &SkeletonBone::name);
    type.Field("parent", &SkeletonBone::parent);
    type.Field("position", &SkeletonBone::position);
    type.Field("rotation", &SkeletonBone::rotation);
    type.Field("scale", &SkeletonBone::scale);
}

void SkeletonSlot::Describe(TypeInfo<SkeletonSlot>& type) {
    type.Field("name", &SkeletonSlot::name);
    type.Field("bone", &SkeletonSlot::bone);
    type.Field("sprite", &SkeletonSlot::sprite);
    type.Field("color", &SkeletonSlot::color);
    type.Field("offset", &SkeletonSlot::offset);
    type.Field("size", &SkeletonSlot::size);
}

void BoneKeys::Describe(TypeInfo<BoneKeys>& type) {
    type.Field("bone", &BoneKeys::bone);
    type.Field("position", &BoneKeys::position);
    type.Field("rotation", &BoneKeys::rotation);
    type.Field("scale", &BoneKeys::scale);
}

void SlotKeys::Describe(TypeInfo<SlotKeys>& type) {
    type.Field("slot", &SlotKeys::slot);
    type.Field("sprite", &SlotKeys::sprite);
    type.Field("color", &SlotKeys::color);
    type.Field("alpha", &SlotKeys::alpha);
}

void SkeletonClip::Describe(TypeInfo<SkeletonClip>& type) {
    type.Field("name", &SkeletonClip::name);
    type.Field("duration", &SkeletonClip::duration);
    type.Field("bones", &SkeletonClip::bones);
    type.Field("slots", &SkeletonClip::slots);
}

void SkeletonData::Describe(TypeInfo<SkeletonData>& type) {
    type.Field("bones", &SkeletonData::m_Bones);
    type.Field("slots", &SkeletonData::m_Slots);
    type.Field("clips", &SkeletonData::m_Clips);
}

const SkeletonClip* SkeletonData::FindClip(std::string_view name) const {
    const size_t index = IndexOf(m_Clips, name);
    // The pointer leads into the clip list itself, so it is good only while that list stays as it
    // is.
    return index < m_Clips.size() ? &m_Clips[index] : nullptr;
}

void SkeletonData::OnValidate() {
    // Names are checked before any reference is resolved, because a reference takes the first
    // match and would be ambiguous with two parts of one name.
    RequireUniqueNames(m_Bones, "bone");
    RequireUniqueNames(m_Slots, "slot");
    RequireUniqueNames(m_Clips, "clip");

    for (size_t i = 0; i < m_Bones.size(); ++i) {
        std::optional<SkeletonName>& parent = m_Bones[i].parent;
        if (!parent) continue;
        Resolve(*parent, m_Bones, "bone");
        // SkeletonPose::Draw builds its matrices in a single pass and needs the parent's before
        // the child's. Since a parent's index must be lower than the child's own, a bone cannot be
        // its own parent and no cycle can form: bone 2 may hang from 0 or 1, but not from 2 or 3.
        if (parent->index >= i) parent->source.Fail("a parent must be listed before its children");
    }
    for (SkeletonSlot& slot : m_Slots) Resolve(slot.bone, m_Bones, "bone");
    for (SkeletonClip& clip : m_Clips) Link(clip);
}

void SkeletonData::Link(SkeletonClip& clip) const {
    // Written so that a negative duration and NaN both count as 0.
    float end = clip.duration > 0 ? clip.duration : 0;
    for (BoneKeys& keys : clip.bones) {
        Resolve(keys.bone, m_Bones, "bone");
        end = std::max({end, keys.position.Duration(), keys.rotation.Duration(), keys.scale.Duration()});
    }
    for (SlotKeys& keys : clip.slots) {
        Resolve(keys.slot, m_Slots, "slot");
        end = std::max({end, keys.sprite.Duration(), keys.color.Duration(), keys.alpha.Duration()});
    }
    // The authored duration is a lower bound. With a last key at 1.5 seconds, a duration of 1
    // becomes 1.5 and one of 2 stays 2. A clip whose keys all lie at 0 and that has no duration
    // ends up with 0, and SkeletonTrack does not loop it.
    clip.duration = end;
}

}  // namespace Engine
