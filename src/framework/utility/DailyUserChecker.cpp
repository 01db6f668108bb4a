/*
 * Compares today's day number with the one saved in the preferences, and from that sets a new-day
 * flag and a saved count of days in a row. On creation it takes either the authored values or the
 * clock's, not both. The count and the last day live in the store, while the flag lives in the
 * component.
 */
#include "framework/utility/DailyUserChecker.h"

#include <chrono>
#include <string_view>

#include "engine/content/TypeInfo.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceClock.h"
#include "engine/storage/PrefsStore.h"
#include "framework/helpers/Wrapping.h"

namespace OrrinCommon::inline Utilities {
namespace {

constexpr std::string_view kLastDayKey = "__LAST_DAY__";
constexpr std::string_view kRepeatingDaysKey = "__REPEATING_DAYS__";
constexpr int kNone = -1;
constexpr std::chrono::local_days kDayZero{std::chrono::year(2020) / std::chrono::February / 2};

// Whole days since day zero by the device's local clock: 2 February 2020 is 0 and the next day is
// 1. Saves hold these numbers, so moving day zero would shift them against new ones.
int Today() {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::days>(DeviceClock::Get().LocalNow() - kDayZero).count());
}

}  // namespace

void DailyUserChecker::Describe(TypeInfo<DailyUserChecker>& type) {
    type.Field("overrideData", &DailyUserChecker::m_OverrideData);
    type.Field("repeatingDays", &DailyUserChecker::m_AuthoredRepeatingDays);
    type.Field("newDay", &DailyUserChecker::m_AuthoredNewDay);
    type.Operation("SetNewDay", &DailyUserChecker::SetNewDay);
    type.Operation("SetRepeatingDays", &DailyUserChecker::SetRepeatingDays);
}

int DailyUserChecker::RepeatingDays() const {
    return PrefsStore::GetInt(kRepeatingDaysKey, kNone);
}

void DailyUserChecker::SetRepeatingDays(int days) {
    PrefsStore::SetInt(kRepeatingDaysKey, days);
    PrefsStore::Commit();
}

void DailyUserChecker::OnCreate() {
    if (!m_OverrideData) return CountToday();
    Log::Message("Override");
    // The saved last day is left alone here, so a later run without the override still compares
    // with the last day that was counted.
    SetRepeatingDays(m_AuthoredRepeatingDays);
    m_NewDay = m_AuthoredNewDay;
}

void DailyUserChecker::CountToday() {
    const int today = Today();
    const int last = PrefsStore::GetInt(kLastDayKey, kNone);
    const bool isFirstRun = last < 0;
    m_NewDay = isFirstRun || today > last;

    // With 10 as the last day and a count of 3, day 11 gives 4, day 12 gives 0, and day 10 again
    // changes nothing.
    if (isFirstRun) {
        SetRepeatingDays(1);
    } else if (today == last) {
        return;
    } else if (today > last) {
        // After a gap the count starts from 0, not 1. The counts in saves were made that way, and it is all that lets
        // a reader of `RepeatingDays` tell the day of a player's return from a first run.
        SetRepeatingDays(today == last + 1 ? WrappingAdd(RepeatingDays(), 1) : 0);
    }
    // An earlier day than the last also gets here: the count is kept, but the saved day moves
    // back.
    PrefsStore::SetInt(kLastDayKey, today);
    PrefsStore::Commit();
}

}  // namespace OrrinCommon::inline Utilities
