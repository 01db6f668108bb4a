#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "framework/animation/Lerper.h"
#include "framework/singletons/Module.h"

namespace OrrinCommon::inline Animations {

class Animation;
template <class T>
class AnimationOf;

/// Advances the running value animations at the beginning of the late phase, the newest first.
class AnimationModule final : public Module<AnimationModule> {
public:
    using LerperMap = std::map<std::type_index, std::shared_ptr<const Lerper>>;

    /// The types that can be animated, each with its lerper.
    static const LerperMap& Lerpers();

    /// A new animation, from Animation.h, that has not been started.
    template <class T>
    static std::shared_ptr<AnimationOf<T>> Animate(typename AnimationOf<T>::Setter setter) {
        return std::make_shared<AnimationOf<T>>(std::move(setter));
    }

    /// An animation that is running already is listed a second time. While the module is disabled, it waits.
    static void AddAnimation(std::shared_ptr<Animation> animation);
    /// Removes its first listing, if it has one.
    static void RemoveAnimation(const Animation& animation);

private:
    /// Drops the running animations without their callbacks.
    void OnDisable() override;
    void OnLateUpdate() override;

    /// Advances or completes an animation, and says whether it stays listed.
    static bool Visit(Animation& animation);

    /// A removal leaves a gap until the end of the next walk, so that a walk under way keeps its place.
    std::vector<std::shared_ptr<Animation>> m_Animations;
};

}  // namespace OrrinCommon::inline Animations
