#pragma once

#include <chrono>
#include <cstdint>

#include "board/graphics/BoardGraphicsTest.h"
#include "engine/device/DeviceClock.h"
#include "shell/time/TimeManager.h"

namespace BoardManagement {

/// A drawn board with a game clock at `kNow`, whose device clock moves only when the test says so.
class CountdownTest : public BoardGraphicsTest {
protected:
    static constexpr int64_t kNow = 1'000'000;

    using BoardGraphicsTest::BoardGraphicsTest;

    void SetUp() override {
        BoardGraphicsTest::SetUp();
        // The clock adds a millisecond for the time that the game was closed.
        GameTime().SetValue(kNow - 1);
        TimeManagement::TimeManager::CreateSingletonInstance();
    }

    /// One frame, at the start of which the device's clock is this much further on.
    void Pass(int64_t milliseconds) {
        static_cast<SimulatedClock&>(DeviceClock::Get()).Jump(std::chrono::milliseconds(milliseconds));
        Step(1, 0);
    }
    /// Frames in which no time passes.
    void Frames(int count) { Step(count, 0); }

    static LongVariable& GameTime() { return *Var::Get<LongVariable>("GameTime"); }
};

}  // namespace BoardManagement
