#include "engine/ui/ScrollMotion.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// The share of a finger's way that content follows beyond an end.
constexpr float kGive = 0.4F;
/// Per second: a fling carries on for its speed divided by this.
constexpr float kFriction = 2.5F;
/// The natural frequency of the critically damped spring at the ends, per second.
constexpr float kSpringRate = 16;
/// In units a second, and units: less than the eye can follow.
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.25F;

}  // namespace

void ScrollMotion::Drag(float distance) {
    const float inside = std::clamp(position, min, max);
    const float unresisted = inside + (position - inside) / kGive + distance;
    position = std::clamp(unresisted, min, max);
    if (isElastic) position += (unresisted - position) * kGive;
}

void ScrollMotion::Advance(float seconds) {
    if (position >= min && position <= max) seconds = Coast(seconds);
    if (seconds <= 0) return;

    const float end = std::clamp(position, min, max);
    if (isElastic) return Spring(end, seconds);
    position = end;
    velocity = 0;
}

float ScrollMotion::Coast(float seconds) {
    if (std::abs(velocity) <= kRestSpeed) {
        velocity = 0;
        return 0;
    }

    // Under this friction speed falls in proportion to the way covered.
    const float initial = velocity;
    velocity = std::copysign(std::max(std::abs(initial) * std::exp(-kFriction * seconds), kRestSpeed), initial);
    const float unhindered = position + (initial - velocity) / kFriction;
    position = std::clamp(unhindered, min, max);
    if (position == unhindered) return 0;

    velocity += (unhindered - position) * kFriction;
    return seconds - std::log(initial / velocity) / kFriction;
}

void ScrollMotion::Spring(float end, float seconds) {
    const float stretch = position - end;
    const float drift = velocity + kSpringRate * stretch;
    const float decay = std::exp(-kSpringRate * seconds);
    position = end + (stretch + drift * seconds) * decay;
    velocity = (velocity - kSpringRate * drift * seconds) * decay;

    if (std::abs(position - end) < kRestDistance && std::abs(velocity) < kRestSpeed) {
        position = end;
        velocity = 0;
    }
}

}  // namespace Engine
