/*
 * Simulates runs of the game on chosen local days and checks whether the day counts as new and how
 * many days have followed one another. RunAt() relaunches, sets the clock, plays a frame and reads
 * the checker, while the prefs store carries the last day and the count from run to run. The order
 * of runs within a test therefore matters.
 */
#include <chrono>
#include <memory>
#include <string>
#include <utility>

#include "engine/device/DeviceClock.h"
#include "engine/storage/PrefsStore.h"
#include "framework/FrameworkTest.h"
#include "framework/utility/DailyUserChecker.h"

namespace OrrinCommon {
namespace {

using namespace std::chrono_literals;

constexpr bool kNewDay = true;
constexpr bool kOldDay = false;

class DailyUserCheckerTest : public FrameworkTest<> {
protected:
    /// Plays a frame of a new run, this long after 2020-02-02 00:00 in a zone that is nine hours ahead of UTC.
    std::pair<bool, int> RunAt(std::chrono::hours sinceDayZero, const std::string& fields = "") {
        constexpr std::chrono::milliseconds kDayZeroInUtc = 1'580'601'600s;
        constexpr auto kZone = 9h;
        Relaunch();
        // Taking the zone off makes the offset local: day 100 at 0h is still 15:00 of day 99 in
        // UTC, so counting UTC days would fail the first run.
        auto clock = std::make_unique<SimulatedClock>((kDayZeroInUtc + sinceDayZero - kZone).count());
        Runtime::Provide<DeviceClock>(std::move(clock)).SetUtcOffset(kZone);

        AddScene("[{name: Daily, components: [DailyUserChecker: {" + fields + "}]}]");
        Step();
        const auto& checker = Get<DailyUserChecker>("Daily");
        return {checker.NewDay(), checker.RepeatingDays()};
    }

    int SavedDay() {
        Relaunch();
        // The default is a day that no test uses, so a missing key is not mistaken for the saved
        // -1.
        return PrefsStore::GetInt("__LAST_DAY__", -99);
    }
};

TEST_F(DailyUserCheckerTest, CountsLocalCalendarDaysInARow) {
    // Calendar days count, not hours: 101 to 102 is 47 hours and still in a row, while 102 to 104
    // is 25 hours and drops the count to 0. When the clock goes back to 103 the day is not new and
    // the count stays, but 103 is saved, so 104 then continues it.
    const struct {
        int day;
        std::chrono::hours hour;
        bool isNew;
        int count;
    } runs[] = {
        {100, 0h, kNewDay, 1}, {100, 23h, kOldDay, 1}, {101, 0h, kNewDay, 2},  {102, 23h, kNewDay, 3},
        {104, 0h, kNewDay, 0}, {105, 12h, kNewDay, 1}, {103, 12h, kOldDay, 1}, {104, 12h, kNewDay, 2},
    };
    for (const auto& run : runs) {
        EXPECT_EQ(RunAt(run.day * 24h + run.hour), std::pair(run.isNew, run.count)) << &run - runs;
        EXPECT_EQ(SavedDay(), run.day);
        EXPECT_EQ(PrefsStore::GetInt("__REPEATING_DAYS__"), run.count);
    }
}

TEST_F(DailyUserCheckerTest, EveryRunBeforeDayZeroIsAFirstRun) {
    EXPECT_EQ(RunAt(-36h), std::pair(kNewDay, 1));
    EXPECT_EQ(RunAt(-36h), std::pair(kNewDay, 1));
    // Minus 36 hours is a day and a half, cut towards zero to -1 and not down to -2.
    EXPECT_EQ(SavedDay(), -1);
}

TEST_F(DailyUserCheckerTest, AMissingCountGoesOnFromMinusOne) {
    RunAt(0h);
    PrefsStore::DeleteKey("__REPEATING_DAYS__");
    PrefsStore::Commit();
    Step();
    EXPECT_EQ(RunAt(24h), std::pair(kNewDay, 0));
}

TEST_F(DailyUserCheckerTest, AnOverrideSavesItsCountButNotTheDay) {
    // The override at day 10 leaves day 0 saved, so day 1 follows it and counts 6 + 1.
    RunAt(0h);
    EXPECT_EQ(RunAt(240h, "overrideData: true, repeatingDays: 6, newDay: true"), std::pair(kNewDay, 6));
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Override"), 1);
    EXPECT_EQ(RunAt(24h), std::pair(kNewDay, 7));
}

}  // namespace
}  // namespace OrrinCommon
