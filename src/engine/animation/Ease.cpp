#include "engine/animation/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Expo(float t) {
    constexpr float kDoublings = 10;
    return std::exp2(kDoublings * (t - 1));
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3F;
    return Expo(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// Arcs of one parabola, each half as long as the next; the last is cut off at its peak.
float Bounce(float t) {
    constexpr std::array kArcLengths{0.25F, 0.5F, 1.0F};
    constexpr float kLastArcLength = 2;
    constexpr float kTotalLength = 2.75F;
    float x = t * kTotalLength;
    for (const float length : kArcLengths) {
        if (x < length) return x * (length - x);
        x -= length;
    }
    return x * (kLastArcLength - x);
}

/// Each family has these three members in `Ease`. The second and third are mirror images of the first.
enum Form { kIn, kOut, kInOut, kFormCount };

float EasedIn(Ease ease, float t, float overshoot) {
    switch (ease) {
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return Expo(t);
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InElastic: return Elastic(t);
        case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
        case Ease::InBounce: return Bounce(t);
        default: return t;
    }
}

}  // namespace

float Eased(Ease ease, float t, float overshoot) {
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    const int form = (static_cast<int>(ease) - static_cast<int>(Ease::InSine)) % kFormCount;
    const auto in = [&](float x) { return EasedIn(static_cast<Ease>(static_cast<int>(ease) - form), x, overshoot); };
    if (form == kIn) return in(t);
    if (form == kOut) return 1 - in(1 - t);
    return 2 * t < 1 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace Engine
