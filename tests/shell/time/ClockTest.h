#pragma once

#include <chrono>
#include <cstdint>
#include <limits>

#include "engine/device/DeviceClock.h"
#include "shell/ShellTest.h"
#include "shell/time/TimeManager.h"

namespace TimeManagement {

/// A run with a game clock, whose device clock moves only when the test says so.
class ClockTest : public Testing::ShellTest<> {
protected:
    static constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    static constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

    void SetUp() override { TimeManager::CreateSingletonInstance(); }

    /// One frame, at the start of which the device's clock is this much further on.
    void Pass(int64_t milliseconds) {
        static_cast<SimulatedClock&>(DeviceClock::Get()).Jump(std::chrono::milliseconds(milliseconds));
        Step(1, 0);
    }

    /// Kills the game, and launches it this much later.
    void RelaunchAfter(int64_t milliseconds) {
        m_Options.unixMilliseconds = DeviceClock::Get().UnixMilliseconds() + milliseconds;
        Relaunch();
        TimeManager::CreateSingletonInstance();
    }

    static LongVariable& GameTime() { return *Var::Get<LongVariable>("GameTime"); }
};

}  // namespace TimeManagement
