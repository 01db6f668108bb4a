#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/animation/SkeletonGraphic.h"
#include "events/Namespaces.h"

namespace Animation {

/// A request for one clip.
class AnimationData {
public:
    AnimationData(std::string_view animationName, bool isLoop, float timeScale)
        : m_AnimationName(animationName), m_IsLoop(isLoop), m_TimeScale(timeScale) {}

    const std::string& AnimationName() const { return m_AnimationName; }
    void SetAnimationName(std::string name) { m_AnimationName = std::move(name); }
    bool IsLoop() const { return m_IsLoop; }
    void SetIsLoop(bool loop) { m_IsLoop = loop; }
    float TimeScale() const { return m_TimeScale; }
    void SetTimeScale(float scale) { m_TimeScale = scale; }

private:
    std::string m_AnimationName;
    bool m_IsLoop;
    float m_TimeScale;
};

enum class AnimationKey { PingStart1 = 3, PingStart2 = 0, PingIdle = 1, PingEnd = 2 };

/// The clips that the skeleton of a ping has.
class AnimationKeyData {
public:
    static constexpr std::string_view PingAnimationsByKeys(AnimationKey key) {
        return kPingClips.at(static_cast<size_t>(key));
    }

private:
    static constexpr std::array<std::string_view, 4> kPingClips{"1", "4", "2", "3"};
};

/// Queues clips by name on the skeleton of its node.
class AnimationController final : public SceneBehaviour {
public:
    /// Gives the clip's duration. The time scale is also its delay: it takes over that many seconds after the clip
    /// before it began, and pings are authored for that.
    float SetAnimation(const SkeletonClip& anim, bool loop, float timeScale, int trackIndex);

    /// These use the first track, and throw `std::invalid_argument` for a clip that the skeleton lacks.
    float SetAnimationState(const AnimationData& data);
    void SetAnimationState(std::span<const AnimationData> data);

    /// The clips of a ping: the two that open it with the one that then loops, and the one that ends it, whose duration
    /// it gives.
    void QueuePingStart();
    float QueuePingEnd();

private:
    void OnValidate() override;
    void OnCreate() override { OnValidate(); }

    Ref<SkeletonGraphic> m_SkeletonGraphic;
};

}  // namespace Animation
