/*
 * Builds tweens that work out their goal anew at each step. The start is read when the function is
 * called and not when the tween first steps, so the transform must already be in its starting
 * state. The wobbles run `t` in seconds from 0 to the duration and let their swing die away at the
 * rate from `DecayRate`.
 */
#include "shell/helpers/GlidexExtensions.h"

#include <cmath>
#include <stdexcept>

#include "engine/animation/Tweens.h"
#include "engine/core/Time.h"
#include "framework/helpers/TransformSetters.h"

namespace Utility::GlidexExtensions {
namespace {

/// The rate of an exponential decay from 1 to `threshold`.
float DecayRate(float duration, float threshold) {
    // Phrased as a negation so that a NaN, which fails every comparison, is refused as well.
    if (!(duration > 0 && threshold > 0 && threshold < 1)) {
        throw std::invalid_argument("A wobble needs a positive duration and a threshold between 0 and 1");
    }
    // Solves exp(-rate * duration) = threshold. Two seconds and a threshold of 0.01 give about 2.3
    // a second.
    return -std::log(threshold) / duration;
}

}  // namespace

Tween GlideMoveDynamic(Transform& transform, Ref<Transform> target, float duration) {
    const auto step = [&transform, target, start = transform.Position()](float t) {
        transform.SetPosition(Lerp(start, target->Position(), t));
    };
    return Tweens::Between<float>(0, 1, duration, {&transform, step});
}

Tween GlideSquashAndStretchAreaBased(Transform& transform, float targetScale, float duration, float frequency,
                                     float disturbance, float threshold, float sharpness) {
    const float decay = DecayRate(duration, threshold);
    const Vec2 start = transform.LocalScale();
    // `height` lives on from step to step, which is why the lambda is mutable: each step moves it
    // on from where the last one left it.
    const auto step = [=, &transform, height = start.y](float t) mutable {
        // Here and not in `OnComplete`, which is the caller's to set.
        if (t == duration) return Helpers::SetScaleXY(transform, targetScale, targetScale);

        const float envelope = std::exp(-decay * t);
        const float area = Lerp(start.x * start.y, targetScale * targetScale, 1 - envelope);
        const float goal = targetScale + envelope * std::cos(frequency * t) * targetScale * disturbance;
        height = Lerp(height, goal, Time::DeltaTime() * sharpness);
        // An area of 1 at a height of 0.8 gives a width of 1.25. A height of zero would divide by
        // zero.
        Helpers::SetScaleXY(transform, height != 0 ? area / height : 0, height);
    };
    return Tweens::Between<float>(0, duration, duration, {&transform, step}).SetTarget(transform);
}

Tween GlideSquashAndStretch(Transform& transform, Vec2 targetScale, float duration, float frequency, float disturbance,
                            float threshold, float introSmoothing) {
    const float decay = DecayRate(duration, threshold);
    const Vec2 start = transform.LocalScale();
    const Vec2 growth = targetScale - start;
    // The sine starts upwards, so the axis with the positive sign swings outwards first. Growth of
    // (0.2, 0.5) picks (-1, 1), the height; equal growth picks the width.
    const Vec2 amplitude = targetScale * disturbance * (growth.y > growth.x ? Vec2(-1, 1) : Vec2(1, -1));
    const auto step = [=, &transform, scale = start](float t) mutable {
        const Vec2 goal = targetScale + amplitude * std::exp(-decay * t) * std::sin(frequency * t);
        // The share reaches 1 at `duration * introSmoothing`, and from then on the scale is the
        // goal itself.
        scale = Lerp(scale, goal, SmoothStep(0, 1, t / (duration * introSmoothing)));
        Helpers::SetScaleXY(transform, scale.x, scale.y);
    };
    return Tweens::Between<float>(0, duration, duration, {&transform, step}).SetTarget(transform);
}

}  // namespace Utility::GlidexExtensions
