#pragma once

#include "board/graphics/ItemContainer.h"
#include "engine/animation/Tweens.h"

namespace BoardManagement {

/// What a blendable scale or squash leaves behind when it ends or is stopped.
enum class AnimationKillMode {
    /// The factor that it last applied stays.
    None,
    /// Its factor is taken out again.
    RevertOnKill,
    /// Its whole factor is applied.
    CompleteOnKill,
};

/// The animations of an item's container. Each gives back its tween for the caller's easing, loops and callbacks, and
/// marks the container as moving while it runs.
class ItemContainerExtensions {
public:
    /// An animation filed under this is not stopped by those that stop the position's.
    static TweenKey NoKillHandle();

    /// Stops the position's animations, and draws the item over all others until it arrives.
    static Tween AnimatePosition(ItemContainer& container, const Vec3& targetPosition, float duration);
    /// Towards a node that may move meanwhile, or where it was last when it has gone.
    static Tween AnimatePosition(ItemContainer& container, Ref<Transform> target, float duration);
    /// Goes on whatever position animations are started after it.
    static Tween AnimatePositionNoKill(ItemContainer& container, const Vec3& targetPosition, float duration);

    /// `strength` and `randomness` are in degrees.
    static Tween AnimateShakeRotation(ItemContainer& container, float duration, const Vec3& strength, int vibrato,
                                      float randomness, bool fadeOut);

    /// Scales by up to `relativeScale`. Several at once multiply.
    static Tween AnimateScaleBlendable(ItemContainer& container, const Vec3& relativeScale, float duration,
                                       AnimationKillMode killMode);
    /// Wobbles about `relativeScale`, squashing one way while stretching the other, `frequency` radians a second and
    /// `disturbance` of the scale at first, dying away to `threshold` of that by the end. The wobble eases in over
    /// `introSmoothing` of the time. It blends with other scale animations as they do.
    static Tween AnimateSquashBlendable(ItemContainer& container, Vec2 relativeScale, float duration, float frequency,
                                        float disturbance, float threshold, float introSmoothing,
                                        AnimationKillMode killMode);

private:
    template <class Target>
    static Tween Fly(ItemContainer& container, Target target, float duration);
};

}  // namespace BoardManagement
