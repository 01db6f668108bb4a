/*
 * Plays the clips of a skeleton on several tracks and draws the pose that results. Names are
 * looked up when a clip is set or queued, and from then on the tracks hold pointers into the
 * skeleton. OnEnable and OnDisable keep a list shared through the Runtime, and AdvanceAll moves
 * time on for the graphics in it. Draw leaves time alone and works the pose out anew on each call.
 */
#include "engine/animation/SkeletonGraphic.h"

#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/content/TypeInfo.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {

struct EnabledSkeletons {
    std::vector<Ref<SkeletonGraphic>> graphics;
};

}  // namespace

void SkeletonGraphic::Describe(TypeInfo<SkeletonGraphic>& type) {
    type.Extends<Graphic>();
    type.Field("skeleton", &SkeletonGraphic::m_Skeleton);
    type.Field("startingClip", &SkeletonGraphic::m_StartingClip);
    type.Field("startingLoop", &SkeletonGraphic::m_StartingLoop);
}

TrackEntry& SkeletonGraphic::SetClip(int track, std::string_view name, bool loop) {
    // RequireClip throws before the track is touched, so an unknown name leaves what plays there
    // as it was.
    return m_Tracks.at(track).Set(RequireClip(name), loop);
}

TrackEntry& SkeletonGraphic::QueueClip(int track, std::string_view name, bool loop, float delay) {
    return m_Tracks.at(track).Queue(RequireClip(name), loop, delay);
}

void SkeletonGraphic::ClearTrack(int track) {
    m_Tracks.at(track).Clear();
}

const SkeletonClip* SkeletonGraphic::CurrentClip(int track) const {
    // Without a skeleton the answer is null even for a track number that would otherwise throw.
    return m_Skeleton ? m_Tracks.at(track).CurrentClip() : nullptr;
}

const SkeletonClip& SkeletonGraphic::RequireClip(std::string_view name) const {
    const SkeletonClip* clip = FindClip(name);
    if (!clip) throw std::invalid_argument(fmt::format("skeleton '{}' has no clip '{}'", m_Skeleton->Name(), name));
    return *clip;
}

void SkeletonGraphic::OnValidate() {
    // This comes first because RequireClip looks the name up through the skeleton.
    if (!m_Skeleton) throw std::invalid_argument("a skeleton is needed");
    if (!m_StartingClip.empty()) RequireClip(m_StartingClip);
}

void SkeletonGraphic::OnCreate() {
    // Code may have got here first, while the node was still inactive.
    if (!m_StartingClip.empty() && m_Tracks.front().IsEmpty()) SetClip(0, m_StartingClip, m_StartingLoop);
}

void SkeletonGraphic::OnEnable() {
    Runtime::Get<EnabledSkeletons>().graphics.emplace_back(this);
}

void SkeletonGraphic::OnDisable() {
    std::erase(Runtime::Get<EnabledSkeletons>().graphics, Ref(this));
}

void SkeletonGraphic::AdvanceAll(float seconds) {
    for (const Ref<SkeletonGraphic>& graphic : Runtime::Get<EnabledSkeletons>().graphics) {
        // Advancing a track runs no callbacks, so the list does not change during the loop.
        for (SkeletonTrack& track : graphic->m_Tracks) track.Advance(seconds);
    }
}

void SkeletonGraphic::Draw(DrawList& list, const Color& color) {
    const SkeletonData* data = m_Skeleton.Get();
    if (!data) return;
    // Starting from rest undoes what clips moved in earlier frames. The tracks then apply in
    // rising order, which is what lets the higher one win.
    m_Pose.Reset(*data);
    for (const SkeletonTrack& track : m_Tracks) track.Apply(m_Pose);
    m_Pose.Draw(*data, list, color);
}

}  // namespace Engine
