#pragma once

#include <vector>

namespace Engine {

struct SkeletonClip;
class SkeletonPose;

/// One playing of a clip.
class TrackEntry {
public:
    /// Null for the wait before the first clip of a track.
    const SkeletonClip* Clip() const { return m_Clip; }

    float TimeScale() const { return m_TimeScale; }
    /// Clips never run backwards.
    void SetTimeScale(float scale) { m_TimeScale = scale > 0 ? scale : 0; }

private:
    friend class SkeletonTrack;

    /// The time at which it ends, or at which its present loop does.
    double NextEnd() const;

    const SkeletonClip* m_Clip = nullptr;
    bool m_Loops = false;
    float m_TimeScale = 1;
    /// Counts on through loops and past the end.
    double m_Time = 0;
    /// The time at which it gives way to the next entry, if there is one.
    double m_HandOverTime = 0;
};

/// The clip that plays and those that wait their turn. The last clip loops or holds its final pose.
/// An entry that it hands out is good until the track next changes or advances; the clips must outlive the track's use.
class SkeletonTrack {
public:
    /// Replaces all that plays and waits.
    TrackEntry& Set(const SkeletonClip& clip, bool loop);
    /// With a `delay`, the clip takes over once the one before it has played for so many seconds; on an empty track,
    /// so many seconds from now. Without, it takes over when that one ends, or ends its present loop.
    TrackEntry& Queue(const SkeletonClip& clip, bool loop, float delay = 0);
    void Clear() { m_Entries.clear(); }
    bool IsEmpty() const { return m_Entries.empty(); }

    /// Null when no clip plays.
    const SkeletonClip* CurrentClip() const { return m_Entries.empty() ? nullptr : m_Entries.front().Clip(); }

    void Advance(double seconds);
    void Apply(SkeletonPose& pose) const;

private:
    TrackEntry& Add(const SkeletonClip& clip, bool loop);

    std::vector<TrackEntry> m_Entries;
};

}  // namespace Engine
