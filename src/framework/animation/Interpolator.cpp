/*
 * Supplies the easing functions that turn an animation's linear progress into the fraction at
 * which its value is written. The factories wrap a small formula that takes 0 to 0 and 1 to 1,
 * `Bounce` just about, while a curve is evaluated as it was authored.
 */
#include "framework/animation/Interpolator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace OrrinCommon::inline Animations {
namespace {

float Bouncing(float t) {
    struct Arc {
        float until;
        float middle;
        float lowest;
    };
    constexpr std::array<Arc, 4> kArcs{
        {{0.31489F, 0, 0}, {0.6599F, 0.54719F, 0.7F}, {0.85908F, 0.8526F, 0.9F}, {1, 1.0435F, 0.95F}}};
    constexpr float kPace = 1.1226F;
    constexpr float kSteepness = 8;

    // The search leaves out the last arc, so a t of 1 or more falls to that arc and the end is
    // never dereferenced.
    const Arc& arc = *std::find_if(kArcs.begin(), kArcs.end() - 1, [t](const Arc& each) { return t < each.until; });
    const float x = kPace * t - arc.middle;
    return arc.lowest + kSteepness * x * x;
}

}  // namespace

Interpolator::Interpolator(AnimationCurve curve)
    : m_Function([curve = std::move(curve)](float t) { return curve.Evaluate(t); }) {}

Interpolator Interpolator::Linear() {
    return Interpolator([](float t) { return t; });
}

Interpolator Interpolator::Accelerate(float factor) {
    // A factor of 1 squares t, so 0.5 gives 0.25, and a factor of 0.5 is linear.
    return Interpolator([factor](float t) { return std::pow(t, 2 * factor); });
}

Interpolator Interpolator::Decelerate(float factor) {
    // `Accelerate` turned around: with a factor of 1, 0.5 gives 0.75.
    return Interpolator([factor](float t) { return 1 - std::pow(1 - t, 2 * factor); });
}

Interpolator Interpolator::SmoothCos() {
    // The shift by 1 starts the cosine at its lowest point, so it rises for the whole run.
    return Interpolator([](float t) { return 0.5F + 0.5F * std::cos((t + 1) * std::numbers::pi_v<float>); });
}

Interpolator Interpolator::Smooth() {
    return Interpolator([](double t) { return static_cast<float>(3 * t * t - 2 * t * t * t); });
}

Interpolator Interpolator::Hesitate() {
    return Interpolator([](float t) {
        // Maps t to -1 through 1, where the cube is flat around 0. The value nearly rests halfway:
        // 0.25 gives 0.4375 and 0.75 gives 0.5625.
        const float x = 2 * t - 1;
        return (x * x * x + 1) / 2;
    });
}

Interpolator Interpolator::Bounce() {
    return Interpolator(&Bouncing);
}

}  // namespace OrrinCommon::inline Animations
