/*
 * Keeps the list of running animations and walks it once per late update. `Visit` either advances
 * an animation or, once it is done, runs its completion callback and lets it go. Callbacks may
 * start and stop animations during the walk, so additions go to the end, removals only null an
 * entry, and the gaps are closed after the walk.
 */
#include "framework/animation/AnimationModule.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "framework/animation/Animation.h"

namespace OrrinCommon::inline Animations {

// `AnimationOf` casts the entry for its T to `LerperOf<T>`, so a lerper under the wrong key makes
// its constructor throw `std::bad_cast`. It also keeps a reference to the lerper, which stays good
// because the map is static and constant.
const AnimationModule::LerperMap& AnimationModule::Lerpers() {
    static const LerperMap lerpers{
        {typeid(float), std::make_shared<FloatLerper>()},     {typeid(double), std::make_shared<DoubleLerper>()},
        {typeid(Vec3), std::make_shared<Vector3Lerper>()},    {typeid(Vec2), std::make_shared<Vector2Lerper>()},
        {typeid(Quat), std::make_shared<QuaternionLerper>()}, {typeid(Color), std::make_shared<ColorLerper>()},
    };
    return lerpers;
}

// When called from a callback during the walk, the new entry lies behind the current index and has
// its first turn in the next frame.
void AnimationModule::AddAnimation(std::shared_ptr<Animation> animation) {
    Instance()->m_Animations.push_back(std::move(animation));
}

void AnimationModule::RemoveAnimation(const Animation& animation) {
    std::vector<std::shared_ptr<Animation>>& running = Instance()->m_Animations;
    const auto listing = std::ranges::find(running, &animation, &std::shared_ptr<Animation>::get);
    if (listing != running.end()) listing->reset();
}

void AnimationModule::OnDisable() {
    // Nulled instead of cleared, because a callback may disable the module in the middle of the
    // walk, whose index must stay in range.
    std::ranges::fill(m_Animations, nullptr);
}

void AnimationModule::OnLateUpdate() {
    for (size_t i = m_Animations.size(); i-- > 0;) {
        // A share of its own, because the animation's callbacks may stop and drop it.
        const std::shared_ptr<Animation> animation = m_Animations[i];
        // The entry is looked up afresh after `Visit`, as an addition may have moved the vector's
        // storage.
        if (animation && !Visit(*animation)) m_Animations[i].reset();
    }
    std::erase(m_Animations, nullptr);
}

bool AnimationModule::Visit(Animation& animation) {
    if (animation.IsDone()) {
        // Runs on a copy, so a callback may replace `m_OnCompleted` during its own call. One that
        // starts the same animation again must `Reset` it, or it is still done and completes again
        // in the next frame.
        Guarded(Action(animation.m_OnCompleted), [](const std::exception& error) {
            Log::Error("Exception encountered in 'onCompleted' callback of animation: {}", Log::TextOf(error));
        });
        return false;
    }

    // Stays false when `Update` throws, so a failing animation is logged once and dropped without
    // its completion callback.
    bool goesOn = false;
    Guarded([&] { goesOn = animation.Update(); },
            [](const std::exception& error) {
                Log::Message("Exception encountered in update of animation: {}", Log::TextOf(error));
            });
    return goesOn;
}

}  // namespace OrrinCommon::inline Animations
