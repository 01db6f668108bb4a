#include "shell/time/TimeManager.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/content/TypeInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Time.h"
#include "engine/storage/PrefsStore.h"
#include "framework/helpers/TimeUtility.h"
#include "shell/time/Saturating.h"

namespace TimeManagement::inline Core {
namespace {

/// Goes straight into the settings store, outside any save context.
constexpr std::string_view kLastKnownUnixTimeKey = "LastKnownUnixTime";
constexpr float kSavePeriodSeconds = 1;

constexpr int64_t kSecond = 1000;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

/// Millions of years, and far enough from the ends of 64 bits for any sum or difference of game times.
constexpr int64_t kMaxSoundTime = int64_t{1} << 60;

int64_t Delayed(float count, int64_t unit) {
    return SaturatingAdd(TimeManager::GetTime(), ToInt<int64_t>(count * static_cast<float>(unit)));
}

/// Always before `now`: a first launch, a damaged text and a clock that was set back all count as a millisecond away.
int64_t LastSaveTime(int64_t now) {
    const std::optional<std::string_view> text = PrefsStore::Find(kLastKnownUnixTimeKey);
    const int64_t saved = text ? ParseNumber<int64_t>(*text).value_or(0) : 0;
    if (text && saved <= 0) {
        Log::Warning("The saved '{}' is no time: '{}'. The game counts as closed for a millisecond.",
                     kLastKnownUnixTimeKey, *text);
    }
    return saved > 0 ? std::min(saved, now - 1) : now - 1;
}

/// A damaged time is replaced by one that has room to run and lies after every deadline of the save, so that nothing
/// is left waiting for ever.
int64_t Repaired(int64_t time) {
    if (time >= -kMaxSoundTime && time <= kMaxSoundTime) return time;
    Log::Warning("The saved game time {} is out of range.", time);
    return kMaxSoundTime / 2;
}

}  // namespace

void TimeManager::Describe(TypeInfo<TimeManager>& type) {
    type.Field("m_OfflineProgressionInEditor", &TimeManager::m_OfflineProgressionInEditor);
}

int64_t TimeManager::GetTimeDelayedSeconds(float seconds) {
    return Delayed(seconds, kSecond);
}

int64_t TimeManager::GetTimeDelayedMinutes(float minutes) {
    return Delayed(minutes, kMinute);
}

int64_t TimeManager::GetTimeDelayedHours(float hours) {
    return Delayed(hours, kHour);
}

int64_t TimeManager::GetTimeDelayedDays(float days) {
    return Delayed(days, kDay);
}

int64_t TimeManager::GetElapsedTimeAfterLastSession() {
    return SaturatingSubtract(GetTime(), GetLastSessionEndTime());
}

void TimeManager::FormatShort(int64_t milliseconds, std::string& text) {
    fmt::format_to(std::back_inserter(text), "{:02}:{:02}", milliseconds / kMinute, milliseconds % kMinute / kSecond);
}

void TimeManager::WhatIsFormatShort(int64_t milliseconds, std::string& text) {
    fmt::format_to(std::back_inserter(text), "{:02}:", milliseconds / kHour);
    FormatShort(milliseconds % kHour, text);
}

int32_t TimeManager::StartPeriodicInvocation(DiscreteTimeDeltaListener listener, int64_t interval) {
    if (interval <= 0) throw std::invalid_argument("The interval of a periodic invocation must be positive");
    TimeManager& self = *I();
    const int32_t handle = self.m_AvailableInvocationHandle++;
    self.m_Invocations[handle] = {.executedAt = GetTime(), .interval = interval, .listener = std::move(listener)};
    return handle;
}

void TimeManager::StopPeriodicInvocation(int32_t handle) {
    if (!HasInstance()) return;
    auto& invocations = I()->m_Invocations;
    if (const auto found = invocations.find(handle); found != invocations.end()) found->second.isDone = true;
}

void TimeManager::OnCreate() {
    if (!SetupInstance(true)) return;
    SkipStart();
    m_SerializeTimeDataTimer = TimedAction(Bind<&Variable::SavePrefsStore>(), kSavePeriodSeconds, kSavePeriodSeconds);

    m_TimeMilliseconds = Var::Get<LongVariable>("GameTime");
    m_TimeMilliseconds->OnSerialized().AddListener(Bind<&TimeManager::OnTimeSaved>(this));
    m_LastSessionEndTimeMilliseconds = Repaired(m_TimeMilliseconds->Value());
    m_TimeMilliseconds->SetValueWithoutNotify(m_LastSessionEndTimeMilliseconds);

    const int64_t now = TimeUtility::UnixMilliseconds();
    m_UnixMilliseconds = LastSaveTime(now);
    AdvanceTo(now);
}

void TimeManager::OnLateUpdate() {
    AdvanceTo(TimeUtility::UnixMilliseconds());
    ServeInvocations();
    m_SerializeTimeDataTimer.Update(Time::DeltaTime());
}

void TimeManager::AdvanceTo(int64_t unixMilliseconds) {
    // The device time first, because a handler of the variable's change may save both.
    const int64_t delta = SaturatingSubtract(unixMilliseconds, std::exchange(m_UnixMilliseconds, unixMilliseconds));
    m_TimeMilliseconds->SetValue(SaturatingAdd(m_TimeMilliseconds->Value(), delta));
}

void TimeManager::ServeInvocations() {
    // Backwards, so those that a listener starts are behind the walk and wait for the next frame.
    for (auto entry = m_Invocations.end(); entry != m_Invocations.begin();) {
        (--entry)->second.CatchUp(m_TimeMilliseconds->Value());
    }
    std::erase_if(m_Invocations, [](const auto& entry) { return entry.second.IsOver(); });
}

/// The device time goes with every write of the game time, whoever asked for it. Were it any older, the next launch
/// would count the stretch between the two a second time.
void TimeManager::OnTimeSaved(const Variable::StoredPair& /*stored*/) const {
    const fmt::format_int text(m_UnixMilliseconds);
    PrefsStore::SetString(kLastKnownUnixTimeKey, {text.data(), text.size()});
}

}  // namespace TimeManagement::inline Core
