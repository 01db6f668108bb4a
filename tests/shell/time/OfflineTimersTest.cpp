/*
 * Checks countdowns and plain timers that go on counting while the game is closed. A test restores
 * a counter from a JSON record, lets time pass or resumes the session, and compares the ticks, the
 * completions and the record that is written back. In a record, executedAt is the game time up to
 * which the counter has been served, so a resumed counter owes whatever lies between it and now.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/time/ClockTest.h"
#include "shell/time/OfflineCounter.h"

namespace TimeManagement {
namespace {

using testing::ElementsAre;

/// A counter of one minute, at the game time 1,000,000.
class OfflineTimersTest : public ClockTest {
protected:
    static constexpr int64_t kNow = 1'000'000;

    void SetUp() override {
        // A new clock adds at least one millisecond to the stored game time, so it starts at
        // exactly kNow. The value has to be there before the base class creates the clock.
        GameTime().SetValue(kNow - 1);
        ClockTest::SetUp();
        Load("{}");
    }

    // Replaces the counter and clears what was recorded, but keeps m_Reaction, so a reaction set
    // earlier also applies to the new counter.
    void Load(std::string_view record) {
        m_Ticks.clear();
        m_Completions = 0;
        m_Counter = JsonSerialization::Deserialize<std::shared_ptr<OfflineCounter>>(record);
        m_Counter->SetInitialCountdown(60'000);
        m_Counter->Initialize(Unowned([this](int64_t elapsed) { m_Ticks.push_back(elapsed); }));
        m_Counter->SetOnComplete(Unowned([this] {
            // Counted before the reaction runs, so a reaction can tell from m_Completions which
            // completion it is answering.
            ++m_Completions;
            if (m_Reaction) m_Reaction();
        }));
    }

    // Compared as text with what the writer produces, so the order of the fields matters.
    static std::string Running(int64_t executedAt, int64_t remainingTime) {
        return fmt::format(R"({{"executedAt":{},"isActive":true,"remainingTime":{}}})", executedAt, remainingTime);
    }

    std::string Record() const {
        JsonWriter writer;
        JsonSerialization::WriteObject(writer, *m_Counter);
        return writer.Take();
    }

    // Moves the game time on by a second: a running counter gives one tick, a stopped one none.
    size_t TicksInASecond() {
        m_Ticks.clear();
        Pass(1000);
        return m_Ticks.size();
    }

    std::shared_ptr<OfflineCounter> m_Counter;
    std::vector<int64_t> m_Ticks;
    int m_Completions = 0;
    std::function<void()> m_Reaction;
};

TEST_F(OfflineTimersTest, ACounterCompletesOnceOnItsLastTickHoweverOftenItWasStarted) {
    m_Counter->Start();
    Pass(2500);
    m_Counter->Start();
    Pass(59'999);
    // The second start, at kNow + 2,500, begins a full minute again. Of the 59,999 ms after it, 59
    // whole ticks are served, up to kNow + 61,500, which leaves 1,000. The long pass that follows
    // serves only the one tick still owed.
    EXPECT_EQ(Record(), Running(kNow + 61'500, 1000));
    EXPECT_EQ(m_Completions, 0);
    Pass(600'000);
    EXPECT_EQ(m_Completions, 1);
    EXPECT_EQ(Record(), R"({"executedAt":1062500,"isActive":false,"remainingTime":0})");
}

TEST_F(OfflineTimersTest, ACounterThatItsCompletionRestartsCountsAfreshFromThatFrame) {
    m_Reaction = [this] { m_Counter->Start(); };
    m_Counter->Start();
    Pass(600'000);
    EXPECT_EQ(m_Completions, 1);
    // The restart counts from the frame's time and not from kNow + 60,000, when the countdown ran
    // out, so the other 540,000 ms are not charged to it.
    EXPECT_EQ(Record(), Running(kNow + 600'000, 60'000));

    m_Counter->Complete();
    m_Counter->Complete();
    EXPECT_EQ(m_Completions, 3);
    EXPECT_EQ(TicksInASecond(), 1U);
}

TEST_F(OfflineTimersTest, APlainTimerMakesUpForItsAbsenceInOneTick) {
    const auto timer =
        JsonSerialization::Deserialize<std::shared_ptr<OfflineTimer>>(R"({"executedAt":400,"isActive":true})");
    timer->Initialize(Unowned([this](int64_t elapsed) { m_Ticks.push_back(elapsed); }));
    timer->SetUpdateInterval(300);
    EXPECT_TRUE(timer->TryContinueNewSession());
    Pass(700);
    // The absence comes as one tick of 999,600. The 700 ms after it hold two intervals of 300, and
    // the last 100 stay owed.
    EXPECT_THAT(m_Ticks, ElementsAre(kNow - 400, 300, 300));
    EXPECT_EQ(timer->ExecutedAt(), kNow + 600);
}

TEST_F(OfflineTimersTest, ResumingPaysEachWholeCountdownOnceAndOnlyOnce) {
    // An absence pays first the remaining time and then whole countdowns of 60,000. For 150,000
    // with 30,000 left that is 1 + 120,000 / 60,000 = 3 completions. Where the times lie at the
    // ends of the range, the count stops at kMaxCompletions.
    const struct {
        const char* name;
        int64_t executedAt, remainingTime;
        int restarts;
        int completions;
        /// 0 when it ends stopped.
        int64_t left;
    } cases[] = {
        {"time left", kNow - 20'000, 30'000, 0, 0, 10'000},
        {"just over", kNow - 30'000, 30'000, 0, 1, 0},
        {"long over", kNow - 150'000, 30'000, 0, 3, 0},
        {"always restarted", kNow - 150'000, 30'000, 3, 3, 60'000},
        {"restarted until full", kNow - 150'000, 30'000, 2, 3, 0},
        {"from the future", kMax, 30'000, 0, 0, 30'000},
        {"from before all time", kMin, 30'000, 0, OfflineCounter::kMaxCompletions, 0},
        {"overdue without end", 0, kMin, 0, OfflineCounter::kMaxCompletions, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // The second spent at the end of the previous case has moved the clock on.
        GameTime().SetValue(kNow);
        Load(Running(each.executedAt, each.remainingTime));
        m_Reaction = [&] {
            if (m_Completions <= each.restarts) m_Counter->Start();
        };
        EXPECT_TRUE(m_Counter->TryContinueNewSession());
        EXPECT_EQ(m_Completions, each.completions);
        const std::string record = Record();
        if (each.left > 0) {
            EXPECT_EQ(record, Running(kNow, each.left));
        }
        EXPECT_EQ(TicksInASecond(), each.left > 0 ? 1U : 0U);

        // This record was taken after the payout, so resuming from it must not pay again.
        Load(record);
        EXPECT_EQ(m_Counter->TryContinueNewSession(), each.left > 0);
        EXPECT_EQ(m_Completions, 0);
    }
}

TEST_F(OfflineTimersTest, ACounterWithoutACountdownCompletesOnce) {
    Load(R"({"isActive":true})");
    // A countdown of zero would fit into the absence without end, yet it may complete only once.
    m_Counter->SetInitialCountdown(0);
    m_Counter->TryContinueNewSession();
    EXPECT_EQ(m_Completions, 1);
}

TEST_F(OfflineTimersTest, ADisposedCounterKeepsItsRecordAndDoesNothingUntilItIsStarted) {
    m_Counter->Start();
    m_Counter->Dispose();
    EXPECT_FALSE(m_Counter->TryContinueNewSession());
    m_Counter->Complete();
    EXPECT_EQ(TicksInASecond(), 0U);
    EXPECT_EQ(m_Completions, 0);
    EXPECT_EQ(Record(), Running(kNow, 60'000));

    // Disposing does not lose the callback for good: after a new start the counter reports its
    // completion again.
    m_Counter->Start();
    m_Counter->Complete();
    EXPECT_EQ(m_Completions, 1);
}

TEST_F(OfflineTimersTest, ACompletionMayDisposeOfItsCounterDropItOrReplaceItself) {
    const std::function<void()> reactions[] = {
        [this] { m_Counter->Dispose(); },
        [this] { m_Counter->SetOnComplete({}); },
        [this] { m_Counter->Start(), m_Counter.reset(); },
    };
    const std::function<void()> causes[] = {
        [this] { m_Counter->Start(), Pass(600'000); },
        [this] { m_Counter->Complete(); },
        [this] { m_Counter->TryContinueNewSession(); },
    };
    for (const auto& reaction : reactions) {
        for (const auto& cause : causes) {
            // Nothing remains and no time has passed, so exactly one completion is due. The time
            // is read anew because the first cause moves it.
            Load(Running(TimeManager::GetTime(), 0));
            m_Reaction = reaction;
            cause();
            EXPECT_EQ(TicksInASecond(), 0U);
            EXPECT_EQ(m_Completions, 1);
        }
    }

    // More than 1,000,000 ms are overdue, over sixteen countdowns, but the first completion
    // disposes of the counter.
    Load(Running(0, 0));
    m_Reaction = reactions[0];
    m_Counter->TryContinueNewSession();
    EXPECT_EQ(m_Completions, 1) << "the rest of those that were due are not paid to an owner that has gone";
}

}  // namespace
}  // namespace TimeManagement
