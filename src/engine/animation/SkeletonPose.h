#pragma once

#include <vector>

#include "engine/animation/SkeletonData.h"

namespace Engine {

class DrawList;

/// How a skeleton stands at one moment. It keeps its memory from one moment to the next.
class SkeletonPose {
public:
    /// Puts it at rest. The calls that follow must be for the same skeleton.
    void Reset(const SkeletonData& data);
    /// Overwrites what the clip has keys for.
    void Apply(const SkeletonClip& clip, float time);
    void Draw(const SkeletonData& data, DrawList& list, const Color& tint);

private:
    std::vector<BonePose> m_Bones;
    std::vector<SlotPose> m_Slots;
    std::vector<Mat4> m_BoneToSkeleton;
};

}  // namespace Engine
