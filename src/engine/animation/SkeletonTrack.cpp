/*
 * Keeps the clips of one track in a vector whose front entry plays while the others wait. Queue
 * fixes when the entry before gives way, Advance moves the front's clock and drops it at that
 * time, and Apply poses from the front alone.
 */
#include "engine/animation/SkeletonTrack.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/SkeletonPose.h"

namespace Engine {

double TrackEntry::NextEnd() const {
    const double duration = m_Clip ? m_Clip->duration : 0;
    // Add lets an entry loop only if its duration is above 0, so this never divides by zero. At
    // time 5 in a loop of 2 the result is 6.
    return m_Loops ? (std::floor(m_Time / duration) + 1) * duration : duration;
}

TrackEntry& SkeletonTrack::Set(const SkeletonClip& clip, bool loop) {
    Clear();
    return Add(clip, loop);
}

TrackEntry& SkeletonTrack::Queue(const SkeletonClip& clip, bool loop, float delay) {
    if (m_Entries.empty()) {
        if (!(delay > 0)) return Add(clip, loop);
        m_Entries.emplace_back();
    }
    TrackEntry& previous = m_Entries.back();
    // The maximum keeps the hand-over out of the past: with a delay of 2 after 3 seconds played,
    // it is at 3.
    previous.m_HandOverTime = std::max(previous.m_Time, delay > 0 ? delay : previous.NextEnd());
    return Add(clip, loop);
}

TrackEntry& SkeletonTrack::Add(const SkeletonClip& clip, bool loop) {
    TrackEntry& entry = m_Entries.emplace_back();
    entry.m_Clip = &clip;
    entry.m_Loops = loop && clip.duration > 0;
    return entry;
}

void SkeletonTrack::Advance(double seconds) {
    while (!m_Entries.empty()) {
        TrackEntry& entry = m_Entries.front();
        entry.m_Time += seconds * entry.m_TimeScale;
        if (m_Entries.size() == 1 || entry.m_Time < entry.m_HandOverTime) return;
        // The overshoot goes to the next entry in unscaled seconds: 0.5 too far at scale 2 leaves
        // 0.25.
        if (entry.m_TimeScale > 0) seconds = (entry.m_Time - entry.m_HandOverTime) / entry.m_TimeScale;
        m_Entries.erase(m_Entries.begin());
    }
}

void SkeletonTrack::Apply(SkeletonPose& pose) const {
    const SkeletonClip* clip = CurrentClip();
    if (!clip) return;
    const TrackEntry& entry = m_Entries.front();
    pose.Apply(*clip, static_cast<float>(entry.m_Loops ? std::fmod(entry.m_Time, clip->duration) : entry.m_Time));
}

}  // namespace Engine
