/*
 * Checks the game clock: the time it adds for an absence, when it saves, the periodic calls it
 * makes and the texts it formats. The game time is a saved variable, and beside it the store holds
 * the device time of the last save. At a launch the clock adds the difference between that and the
 * present device time. Pass and RelaunchAfter move the device clock, so the expected sums are
 * mostly exact.
 */
#include <functional>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/PrefsStore.h"
#include "shell/time/ClockTest.h"

namespace TimeManagement {
namespace {

class TimeManagerTest : public ClockTest {
protected:
    // The listener has no owner to end it, so what it captures must live as long as frames are
    // run. The result is the number by which it can be stopped.
    static int32_t EverySecond(std::function<void(int64_t)> listener) {
        return TimeManager::StartPeriodicInvocation({Owner::None(), std::move(listener)}, 1000);
    }

    /// Replaces the save of the clock, as damage to the file would.
    void Store(std::string_view gameTime, std::string_view deviceTime) {
        PrefsStore::SetString(GameTime().PrefsKey(), gameTime);
        PrefsStore::SetString("LastKnownUnixTime", deviceTime);
        PrefsStore::Commit();
        Pass(0);
    }
};

TEST_F(TimeManagerTest, TheTimeAwayCountsOnceAndIsAtLeastAMillisecond) {
    EXPECT_EQ(TimeManager::GetTime(), 1);
    // Only a saved time that lies in the past and can be read gives a real gap. A time in the
    // future, zero, a negative number or plain text counts as one millisecond. No time passes in
    // the loop, so the device stays at kLaunchTime and the first gap is exact.
    const struct {
        std::string lastSave;
        int64_t gap;
    } cases[] = {
        {std::to_string(kLaunchTime - 600'000), 600'000},
        {std::to_string(kLaunchTime + 600'000), 1},
        {std::to_string(kMax), 1},
        {"0", 1},
        {"-5", 1},
        {"12 o'clock", 1},
    };
    for (const auto& each : cases) {
        Store("5000", each.lastSave);
        RelaunchAfter(0);
        Pass(0);
        EXPECT_EQ(TimeManager::GetLastSessionEndTime(), 5000);
        EXPECT_EQ(TimeManager::GetElapsedTimeAfterLastSession(), each.gap) << each.lastSave;
    }
}

TEST_F(TimeManagerTest, SavesOnceASecondAndAKillLosesNoTime) {
    Play(0.9);
    EXPECT_FALSE(PrefsStore::HasKey("LastKnownUnixTime"));
    Play(0.6);
    const int64_t atTheKill = TimeManager::GetTime();
    RelaunchAfter(60'000);
    EXPECT_NEAR(TimeManager::GetLastSessionEndTime(), 1000, 20);
    // The save dates from about 1,000 ms, half a second before the kill. That half second has to
    // come back through the device time, together with the minute away.
    EXPECT_EQ(TimeManager::GetTime(), atTheKill + 60'000);
}

TEST_F(TimeManagerTest, ASaveBySomebodyElseDoesNotMakeAStretchCountTwice) {
    Play(1.5);
    GameTime().Add(3'600'000);
    Variable::SavePrefsStore();
    // Stays short of the clock's next save at two seconds, so the save made from outside is the
    // one that the relaunch finds. Had it stored the new game time with the older device time, the
    // half second between them would count twice.
    Play(0.25);
    const int64_t atTheKill = TimeManager::GetTime();
    RelaunchAfter(60'000);
    EXPECT_EQ(TimeManager::GetTime(), atTheKill + 60'000);
}

TEST_F(TimeManagerTest, ASecondClockCountsNothing) {
    Play(1.5);
    const int64_t before = TimeManager::GetTime();
    AddScene("- {name: Clock, components: [TimeManager]}");
    Pass(250);
    // If both clocks counted, 500 would have been added.
    EXPECT_EQ(TimeManager::GetTime(), before + 250);
}

TEST_F(TimeManagerTest, KeepsRunningFromADamagedGameTime) {
    for (const int64_t damaged : {kMin, kMax}) {
        Store(std::to_string(damaged), std::to_string(kLaunchTime));
        RelaunchAfter(1000);
        EXPECT_EQ(m_Log.Take(LogLevel::Warning, "out of range"), 1);
        const int64_t start = TimeManager::GetTime();
        EXPECT_GT(start, 0);
        Pass(250);
        // Starting at either end of the range, the clock must still have room to go forward.
        EXPECT_EQ(TimeManager::GetTime() - start, 250);
    }
}

TEST_F(TimeManagerTest, AnInvocationFiresOnceForEachWholeInterval) {
    std::vector<int64_t> calls;
    EverySecond([&](int64_t elapsed) { calls.push_back(elapsed); });
    const struct {
        int64_t passed;
        // The remainder is carried over: 999 + 2,501 makes 3,500, so three calls and 500 left.
        // After the step back by 5,000, the lost time is made up first, so the next 5,999 bring
        // only 999 of the interval and one more millisecond completes it.
        size_t calls;
    } frames[] = {{999, 0}, {2501, 3}, {499, 0}, {1, 1}, {-5000, 0}, {5999, 0}, {1, 1}, {3'600'000, 3600}};
    for (const auto& frame : frames) {
        calls.clear();
        Pass(frame.passed);
        EXPECT_EQ(calls, std::vector<int64_t>(frame.calls, 1000)) << frame.passed;
    }
    EXPECT_THROW(TimeManager::StartPeriodicInvocation([](int64_t) {}, 0), std::invalid_argument);
}

TEST_F(TimeManagerTest, AJumpOfAnySizeIsServedInOneBoundedBurstThatLosesNoTime) {
    std::vector<int64_t> calls;
    EverySecond([&](int64_t elapsed) { calls.push_back(elapsed); });
    GameTime().SetValue(kMax);
    Pass(1000);
    Pass(1000);
    EXPECT_EQ(std::ssize(calls), PeriodicInvocation::kMaxCallsPerFrame);
    // The calls are capped in number, so each must report more than one interval for the sum to
    // cover all whole seconds from 1 to kMax. The sum starts from an int64_t because a plain 0
    // would make it an int.
    EXPECT_EQ(std::accumulate(calls.begin(), calls.end(), int64_t{0}), (kMax - 1) / 1000 * 1000);
}

TEST_F(TimeManagerTest, ListenersAreServedNewestFirstAndMayStartStopOrFail) {
    std::string heard;
    auto owner = std::make_shared<int>();
    const int32_t victim = EverySecond([&](int64_t) { heard += 'v'; });
    TimeManager::StartPeriodicInvocation({owner, [&](int64_t) { heard += 'o', owner.reset(); }}, 1000);
    EverySecond([&](int64_t) {
        heard += 'f';
        throw std::runtime_error("Spilt");
    });
    const int32_t once = EverySecond([&](int64_t) {
        // This listener is served first, being the newest. It stops itself with a second call
        // still due, stops the victim before its turn, and moves the game time on, so the next
        // listener finds three seconds due and fails three times. The owner's listener then speaks
        // once, as its owner is gone.
        heard += 's';
        TimeManager::StopPeriodicInvocation(once);
        TimeManager::StopPeriodicInvocation(victim);
        EverySecond([&](int64_t) { heard += 'n'; });
        GameTime().Add(1000);
    });
    EXPECT_EQ(victim, std::numeric_limits<int32_t>::min());

    Pass(2000);
    EXPECT_EQ(std::exchange(heard, ""), "sfffo");
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Spilt"), 3);

    TimeManager::StopPeriodicInvocation(once);
    TimeManager::StopPeriodicInvocation(7);
    Pass(1000);
    // The listener started in the last frame began before the extra second was added, so two calls
    // are due to it. Stopping a number twice, or one never given out, changes nothing.
    EXPECT_EQ(heard, "nnf");
}

TEST_F(TimeManagerTest, DelayedTimesAndLabels) {
    // 1.9 ms is cut to 1, and the clock itself stands at 1.
    EXPECT_EQ(TimeManager::GetTimeDelayedSeconds(0.0019F), 1 + 1);
    EXPECT_EQ(TimeManager::GetTimeDelayedMinutes(2), 1 + 120'000);
    EXPECT_EQ(TimeManager::GetTimeDelayedHours(-1.5F), 1 - 5'400'000);
    EXPECT_EQ(TimeManager::GetTimeDelayedDays(1), 1 + 86'400'000);
    EXPECT_EQ(TimeManager::GetTimeDelayedDays(1e30F), kMax);

    const std::pair<int64_t, const char*> labels[] = {
        {0, "00:00 00:00:00"},
        {59'999, "00:59 00:00:59"},
        {3'600'000, "60:00 01:00:00"},
        {90'061'000, "1501:01 25:01:01"},
    };
    for (const auto& [milliseconds, expected] : labels) {
        std::string text;
        TimeManager::FormatShort(milliseconds, text);
        // The second label has to be appended, since the text already holds the first. Neither
        // carries into a larger unit: 25 hours stay 25, and 1,501 minutes stay minutes.
        TimeManager::WhatIsFormatShort(milliseconds, text += ' ');
        EXPECT_EQ(text, expected);
    }
}

}  // namespace
}  // namespace TimeManagement
