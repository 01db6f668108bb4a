/*
 * Drives a timer by hand with chosen spans of time and checks how often its action runs and what
 * countdown is left. RunsIn() counts afresh for each update, and m_Reaction lets a test reset the
 * timer or throw from inside the action.
 */
#include <functional>
#include <limits>
#include <stdexcept>

#include "framework/FrameworkTest.h"
#include "framework/utility/TimedAction.h"

namespace OrrinCommon {
namespace {

class TimedActionTest : public testing::Test {
protected:
    void Start(float countdown, float period) {
        const auto run = [this] {
            ++m_Runs;
            // Looked up at each run, so a reaction set after Start() still takes effect.
            if (m_Reaction) m_Reaction();
        };
        m_Timer = TimedAction(Unowned(run), countdown, period);
    }

    int RunsIn(float seconds) {
        m_Runs = 0;
        m_Timer.Update(seconds);
        return m_Runs;
    }

    TimedAction m_Timer;
    int m_Runs = 0;
    std::function<void()> m_Reaction;
};

TEST_F(TimedActionTest, RunsOnceForEachPeriodThatIsStrictlyOver) {
    Start(0.5F, 1);
    // A countdown of exactly 0 does not run yet. The next update takes it to -0.25, which runs
    // once and leaves 0.75; three seconds more give -2.25, and three runs bring it back to 0.75.
    EXPECT_EQ(RunsIn(0.5F), 0);
    EXPECT_EQ(RunsIn(0.25F), 1);
    EXPECT_EQ(RunsIn(3), 3);
    m_Timer.Execute();
    // Execute() adds a run to the three before it but leaves the countdown alone.
    EXPECT_EQ(m_Runs, 4);
    EXPECT_EQ(m_Timer.Countdown(), 0.75F);
}

TEST_F(TimedActionTest, AResetOrAnExceptionEndsTheCatchingUp) {
    Start(0.5F, 1);
    m_Reaction = [this] { m_Timer.ResetToPeriod(); };
    EXPECT_EQ(RunsIn(9), 1);
    EXPECT_EQ(m_Timer.Countdown(), 1);
    m_Reaction = [this] { m_Timer.ResetToInitialDelay(); };
    EXPECT_EQ(RunsIn(9), 1);
    EXPECT_EQ(m_Timer.Countdown(), 0.5F);
    m_Reaction = [] { throw std::runtime_error("Spilt"); };
    EXPECT_THROW(RunsIn(3), std::runtime_error);
    // The period is added before the action runs: 0.5 - 3 + 1 is -1.5. That is also why a reset
    // made by the action stands.
    EXPECT_EQ(m_Timer.Countdown(), -1.5F);
}

TEST_F(TimedActionTest, APeriodThatGainsNoTimeRunsOnceInEachUpdate) {
    // Adding 1e-30 to -4 leaves -4, so catching up until the countdown is positive would never
    // end.
    for (const float period : {0.0F, -1.0F, 1e-30F, std::numeric_limits<float>::quiet_NaN()}) {
        Start(1, period);
        EXPECT_EQ(RunsIn(5), 1) << period;
        EXPECT_EQ(RunsIn(0.1F), 1) << period;
    }
}

}  // namespace
}  // namespace OrrinCommon
