/*
 * Advances the frame clock once per frame, adding the full time to the real clock and the capped,
 * scaled time to the game clock.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace Engine {

void Time::BeginFrame(double realSeconds) {
    constexpr float kNewestFrameWeight = 0.2F;

    State& state = Get();
    // Written as a negation so that NaN becomes 0 too, not just negative times.
    if (!(realSeconds > 0)) realSeconds = 0;
    state.unscaledNow += realSeconds;
    state.unscaledDelta = static_cast<float>(realSeconds);
    // Capped before scaling: a stall of 1 second at scale 2 moves game time by 2/3 of a second.
    state.delta = std::min(state.unscaledDelta, kMaxDeltaTime) * state.scale;
    state.now += state.delta;
    state.smoothDelta = state.smoothDelta > 0 ? Lerp(state.smoothDelta, state.delta, kNewestFrameWeight) : state.delta;
    ++state.frameCount;
}

}  // namespace Engine
