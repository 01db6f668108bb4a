/*
 * Moves one animation on by a frame: the capped time step becomes a progress, thresholds fire on
 * it, and only then is the eased value written. A threshold's action therefore still sees the
 * value of the frame before.
 */
#include "framework/animation/Animation.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace OrrinCommon::inline Animations {

// Thresholds that have fired do not come back, and ends that `PingPong` has swapped stay swapped.
void Animation::Reset() {
    m_Time = 0;
    m_IsDone = false;
}

bool Animation::Update() {
    m_Time += std::min(m_UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime(), kMaxTimeStep);
    float progress = Progress();
    PassThresholds(progress);

    // A repeating animation starts over at 0 within the same frame. With `PingPong` the ends must
    // be swapped before the write: going from 0 to 1, it then writes 1, the new start, and not 0.
    if (progress >= 1) {
        m_IsDone = !m_PingPong && !m_Loop;
        progress = m_IsDone ? 1 : 0;
        if (!m_IsDone) m_Time = 0;
        if (m_PingPong) SwapEnds();
    }
    return Write(m_Interpolator.Interpolate(progress));
}

float Animation::Progress() const {
    constexpr float kShortestDelay = 0.001F;

    const float elapsed = m_Time - m_Delay;
    // Without a duration the progress jumps from 0 to 1 once the delay is over, which also avoids
    // dividing by zero.
    if (m_Duration == 0) return elapsed >= 0 ? 1 : 0;
    const float progress = elapsed / m_Duration;
    // During a delay the progress would be negative: a delay of 0.5, a duration of 2 and a time of
    // 0.25 give -0.125, which is held at 0.
    return m_Delay > kShortestDelay ? std::max(progress, 0.0F) : progress;
}

void Animation::PassThresholds(float progress) {
    // Walking backwards by index lets an action be erased, or add thresholds, without upsetting
    // the places still to come. The action is taken out before it runs, so it cannot fire twice,
    // even if it throws.
    for (size_t i = m_Thresholds.size(); i-- > 0;) {
        if (!(progress >= m_Thresholds[i].progress)) continue;
        const Action action = std::move(m_Thresholds[i].action);
        m_Thresholds.erase(m_Thresholds.begin() + static_cast<ptrdiff_t>(i));
        action();
    }
}

}  // namespace OrrinCommon::inline Animations
