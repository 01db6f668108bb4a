/*
 * Finds clips by name on the skeleton and queues them on a track, with the sequences of a ping
 * ready made.
 */
#include "shell/navigation/AnimationController.h"

#include <stdexcept>

#include <fmt/format.h>

#include "framework/helpers/OwnComponent.h"

namespace Animation {
namespace {

// Only the idle clip loops. By the values of the keys, a ping opens with clips "3" and "1", loops
// "4" and ends with "2".
AnimationData PingClip(AnimationKey key) {
    return {AnimationKeyData::PingAnimationsByKeys(key), key == AnimationKey::PingIdle, 1};
}

}  // namespace

float AnimationController::SetAnimation(const SkeletonClip& anim, bool loop, float timeScale, int trackIndex) {
    m_SkeletonGraphic->QueueClip(trackIndex, anim.name.Text(), loop, timeScale).SetTimeScale(timeScale);
    // This is the clip's own duration, not adjusted for the time scale.
    return anim.duration;
}

float AnimationController::SetAnimationState(const AnimationData& data) {
    const SkeletonClip* clip = m_SkeletonGraphic->FindClip(data.AnimationName());
    if (!clip) throw std::invalid_argument(fmt::format("'{}' has no clip '{}'", Name(), data.AnimationName()));
    return SetAnimation(*clip, data.IsLoop(), data.TimeScale(), 0);
}

void AnimationController::SetAnimationState(std::span<const AnimationData> data) {
    // If a clip is missing, the ones before it in the span have already been queued.
    for (const AnimationData& each : data) SetAnimationState(each);
}

void AnimationController::QueuePingStart() {
    using enum AnimationKey;
    SetAnimationState(std::array{PingClip(PingStart1), PingClip(PingStart2), PingClip(PingIdle)});
}

float AnimationController::QueuePingEnd() {
    return SetAnimationState(PingClip(AnimationKey::PingEnd));
}

void AnimationController::OnValidate() {
    DefaultToOwnComponent(m_SkeletonGraphic, Node());
}

}  // namespace Animation
