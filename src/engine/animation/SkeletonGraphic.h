#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/animation/SkeletonPose.h"
#include "engine/animation/SkeletonTrack.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// Shows a skeleton about its node's pivot, and plays clips on it in game time while it is enabled. Where clips on
/// several tracks have keys for the same property, the higher track wins.
class SkeletonGraphic final : public Graphic {
public:
    static constexpr int kTrackCount = 4;

    static void Describe(TypeInfo<SkeletonGraphic>& type);

    /// Null when the skeleton has no such clip.
    const SkeletonClip* FindClip(std::string_view name) const { return m_Skeleton->FindClip(name); }

    /// These throw for a clip or a track that does not exist. `SkeletonTrack` has the rules.
    TrackEntry& SetClip(int track, std::string_view name, bool loop);
    TrackEntry& QueueClip(int track, std::string_view name, bool loop, float delay = 0);
    void ClearTrack(int track);
    /// Null when no clip plays there.
    const SkeletonClip* CurrentClip(int track) const;

    void OnValidate() override;
    void Draw(DrawList& list, const Color& color) override;

    /// The frame's step for all that are enabled.
    static void AdvanceAll(float seconds);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const SkeletonClip& RequireClip(std::string_view name) const;

    Ref<SkeletonData> m_Skeleton;
    std::string m_StartingClip;
    bool m_StartingLoop = true;

    /// They point into the skeleton, and so are only followed while that exists.
    std::array<SkeletonTrack, kTrackCount> m_Tracks;
    SkeletonPose m_Pose;
};

}  // namespace Engine
