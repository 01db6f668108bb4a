#pragma once

#include <utility>

#include "engine/core/Callback.h"
#include "framework/Framework.h"

namespace OrrinCommon::inline Utilities {

/// Runs an action at a steady pace, for as long as its owner feeds it the time that passes.
class TimedAction {
public:
    /// Does nothing, until another is assigned to it.
    TimedAction() = default;
    /// The first run comes after `countdown` seconds. With a period of 0 or less, each update from then on has one run.
    TimedAction(Action action, float countdown, float period)
        : m_Action(std::move(action)), m_Countdown(countdown), m_Period(period), m_InitialDelay(countdown) {}

    /// Runs the action once for each time the countdown has gone below zero. A reset by the action ends the catching
    /// up, and so does an exception, which reaches the caller.
    void Update(float deltaTime);
    /// Runs the action now, and leaves the countdown alone.
    void Execute() const { m_Action(); }

    void ResetToPeriod() { m_Countdown = m_Period; }
    void ResetToInitialDelay() { m_Countdown = m_InitialDelay; }

    /// Seconds until the next run.
    float Countdown() const { return m_Countdown; }

private:
    Action m_Action;
    float m_Countdown = 0;
    float m_Period = 0;
    float m_InitialDelay = 0;
};

}  // namespace OrrinCommon::inline Utilities
