/*
 * Builds the tweens that move, shake and scale an item's container. Each animation takes a handle
 * from MarkDynamic when it starts and gives it back in its tween's OnKill hook, so both a finished
 * and a stopped tween release it. Flights and shakes stop the earlier tweens of their own sort
 * first. Scales and squashes stop nothing: each remembers the factor it last put into the
 * container's scale and exchanges only that one, which lets several run on one container.
 */
#include "board/graphics/ItemContainerExtensions.h"

#include <cmath>
#include <memory>

#include "board/graphics/GraphicLayerBatcher.h"
#include "engine/core/Runtime.h"

namespace BoardManagement {
namespace {

/// The key of the run's animations that no other stops.
struct NoKillKey {
    // Made once with the object that the runtime keeps, so each call of NoKillHandle in a run
    // gives the same key.
    TweenKey key = TweenKey::New();
};

/// A flight's end that stays where it is.
struct FixedPoint {
    Vec3 Read() const { return point; }

    Vec3 point;
};

/// A flight's end that follows a node for as long as there is one.
struct MovingPoint {
    // A null node reads as the origin, since there is no earlier position to fall back on.
    explicit MovingPoint(Ref<Transform> node) : target(node), last(node ? node->Position() : Vec3(0)) {}

    Vec3 Read() {
        // The position is stored on each read, so once the node has gone the flight goes on to the
        // last place seen.
        if (target) last = target->Position();
        return last;
    }

    Ref<Transform> target;
    Vec3 last;
};

/// Draws the layers of a flying item over everything on its board, or lets them go back.
void SetPinned(const ItemContainer& container, bool pinned) {
    const auto batcher = container.Batcher();
    // A container without a batcher has no draw order to change, so pinning does nothing and the
    // flight still runs.
    if (!batcher) return;
    for (const Ref<GraphicLayer>& layer : container.GraphicLayers()) {
        GraphicLayer* each = layer.Get();
        if (!each) continue;
        if (pinned) {
            batcher->AddLayerConstraint(*each, static_cast<int>(SortingOrder::OverAll), true);
        } else {
            batcher->RemoveLayerConstraint(*each);
        }
    }
}

/// What a blendable scale does to the container's scale when it ends: `applied` is the factor that it put in last.
Vec3 ScaleLeftBehind(const Vec3& scale, const Vec3& applied, const Vec3& relativeScale, AnimationKillMode mode) {
    switch (mode) {
        // With a scale of 3, a last factor of 1.5 and a relative scale of 2, reverting leaves 3 /
        // 1.5 = 2, completing leaves 2 * 2 = 4, and None leaves 3. What other animations put into
        // the scale survives in each case.
        case AnimationKillMode::RevertOnKill: return scale / applied;
        case AnimationKillMode::CompleteOnKill: return scale / applied * relativeScale;
        case AnimationKillMode::None: break;
    }
    return scale;
}

/// What a squash keeps from one step to the next.
struct Squash {
    Vec2 relativeScale;
    Vec2 amplitude;
    float frequency = 0;
    float decayRate = 0;
    float smoothingTime = 0;
    /// Whether the height swings the same way as the wave, and the width against it.
    bool leadsWithHeight = false;

    Vec2 factor{1};
    // The factor that is in the container's scale now. It starts at 1, so the first division
    // changes nothing.
    Vec3 applied{1};
};

}  // namespace

TweenKey ItemContainerExtensions::NoKillHandle() {
    return Runtime::Get<NoKillKey>().key;
}

template <class Target>
Tween ItemContainerExtensions::Fly(ItemContainer& container, Target target, float duration) {
    // This has to come before the pinning below: the kill hook of an earlier flight unpins the
    // same layers, and would otherwise undo the pin of the new one.
    container.KillPositionTweens();
    const int handle = container.MarkDynamic();
    SetPinned(container, true);
    const Vec3 start = container.Position();
    // The start is fixed while the end is read again at each step, so a moving target bends the
    // path. From x = 0 at t = 0.5, a target at 10 gives 5, and one that has moved on to 20 gives
    // 10. At t = 1 the item is exactly on the target. The lambda is mutable because reading a
    // MovingPoint updates its remembered position.
    const Tween tween = Tweens::Between(0.0F, 1.0F, duration,
                                        container.Bound<void(float)>([&container, start, target](float t) mutable {
                                            container.SetPosition(Lerp(start, target.Read(), t));
                                        }));
    tween.OnKill(container.Bound<void()>([&container, handle] {
        SetPinned(container, false);
        container.UnmarkDynamic(handle);
    }));
    container.SetPositionTarget(tween);
    return tween;
}

Tween ItemContainerExtensions::AnimatePosition(ItemContainer& container, const Vec3& targetPosition, float duration) {
    return Fly(container, FixedPoint{targetPosition}, duration);
}

Tween ItemContainerExtensions::AnimatePosition(ItemContainer& container, Ref<Transform> target, float duration) {
    return Fly(container, MovingPoint(target), duration);
}

Tween ItemContainerExtensions::AnimatePositionNoKill(ItemContainer& container, const Vec3& targetPosition,
                                                     float duration) {
    // Position tweens already running are still stopped when this one starts. Only afterwards is
    // the tween filed under the other key, replacing the one that Fly gave it.
    return AnimatePosition(container, targetPosition, duration).SetTarget(NoKillHandle());
}

Tween ItemContainerExtensions::AnimateShakeRotation(ItemContainer& container, float duration, const Vec3& strength,
                                                    int vibrato, float randomness, bool fadeOut) {
    const int handle = container.MarkDynamic();
    container.KillRotationTweens();
    const Tween tween = Tweens::ShakeValue(
        {.strength = strength, .vibrato = vibrato, .randomness = randomness, .fadeOut = fadeOut}, duration,
        container.Bound<Vec3()>([&container] { return ToEuler(container.Rotation()); }),
        container.Bound<void(Vec3)>([&container](Vec3 degrees) { container.SetRotation(FromEuler(degrees)); }));
    tween.OnKill(container.Bound<void()>([&container, handle] { container.UnmarkDynamic(handle); }));
    container.SetRotationTarget(tween);
    return tween;
}

Tween ItemContainerExtensions::AnimateScaleBlendable(ItemContainer& container, const Vec3& relativeScale,
                                                     float duration, AnimationKillMode killMode) {
    const int handle = container.MarkDynamic();
    // Shared by the step and the kill hook, so that the hook knows which factor is in the scale at
    // the moment the tween ends.
    const auto applied = std::make_shared<Vec3>(1);
    const Tween tween = Tweens::Between(0.0F, 1.0F, duration,
                                        container.Bound<void(float)>([&container, applied, relativeScale](float t) {
                                            const Vec3 factor = Lerp(Vec3(1), relativeScale, t);
                                            // Takes the previous factor out and puts the new one
                                            // in. Towards 1.5, the step at t = 0.5 turns a scale
                                            // of 1 into 1.25, and the step at t = 1 gives 1.5 *
                                            // 1.25 / 1.25 = 1.5. No component of the factor may
                                            // reach zero, since the next step divides by it.
                                            container.SetScale(factor * container.Scale() / *applied);
                                            *applied = factor;
                                        }));
    tween.OnKill(container.Bound<void()>([&container, handle, applied, relativeScale, killMode] {
        container.UnmarkDynamic(handle);
        container.SetScale(ScaleLeftBehind(container.Scale(), *applied, relativeScale, killMode));
    }));
    container.SetScaleTarget(tween);
    return tween;
}

Tween ItemContainerExtensions::AnimateSquashBlendable(ItemContainer& container, Vec2 relativeScale, float duration,
                                                      float frequency, float disturbance, float threshold,
                                                      float introSmoothing, AnimationKillMode killMode) {
    const int handle = container.MarkDynamic();
    // The decay solves exp(-rate * duration) = threshold: with a threshold of 0.01 and 2 seconds
    // the rate is about 2.3 a second. The threshold must lie between 0 and 1 for the wobble to
    // shrink, and the smoothing time must be above zero because the step divides by it.
    const auto squash = std::make_shared<Squash>(Squash{
        .relativeScale = relativeScale,
        .amplitude = relativeScale * disturbance,
        .frequency = frequency,
        // The wobble dies away to the threshold by the end.
        .decayRate = -std::log(threshold) / duration,
        .smoothingTime = duration * introSmoothing,
        .leadsWithHeight = relativeScale.y - 1 > relativeScale.x - 1,
    });
    const Tween tween =
        Tweens::Between(0.0F, duration, duration, container.Bound<void(float)>([&container, squash](float time) {
            Squash& state = *squash;
            // The width swings against the height.
            const float sway = state.leadsWithHeight ? 1.0F : -1.0F;
            const float wave = sway * std::sin(state.frequency * time) * std::exp(-state.decayRate * time);
            // For a relative scale of (0.8, 1.2) the height leads, so the first half swing makes
            // the item taller and narrower. When the width is the larger one, the sway turns the
            // sign and the item first goes wider and flatter.
            const Vec2 target = state.relativeScale + Vec2(-state.amplitude.x, state.amplitude.y) * wave;
            // The previous factor is fed back in, so the wobble starts from 1 without a jump. Once
            // the smoothing time has passed the weight is 1 and the factor equals the target.
            state.factor = Lerp(state.factor, target, SmoothStep(0, 1, time / state.smoothingTime));
            const Vec3 scale = container.Scale();
            container.SetScale(Vec3(state.factor, 1) * scale / state.applied);
            state.applied = Vec3(state.factor, 1);
        }));
    // A wobble in time, which an easing would only distort.
    tween.SetEase(Ease::Linear);
    tween.OnKill(container.Bound<void()>([&container, handle, squash, killMode] {
        container.UnmarkDynamic(handle);
        // CompleteOnKill swaps the last factor for the exact relative scale, which also removes
        // what is left of the wave at the end.
        const Vec3 whole(squash->relativeScale, 1);
        container.SetScale(ScaleLeftBehind(container.Scale(), squash->applied, whole, killMode));
    }));
    container.SetScaleTarget(tween);
    return tween;
}

}  // namespace BoardManagement
