#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <string>

#include "framework/singletons/SingletonBehaviour.h"
#include "framework/utility/TimedAction.h"
#include "framework/variables/VariableKinds.h"
#include "shell/time/PeriodicInvocation.h"

namespace TimeManagement::inline Core {

/// The game's own clock: the milliseconds in the variable "GameTime". It follows the device's clock, and at launch
/// jumps by the time that the game was closed, but never back. Whoever adds to the variable moves every timer on.
///
/// It must not come before `Variable::Initialize`, which would put the variable back to before the jump.
class TimeManager final : public SingletonBehaviourOf<TimeManager> {
public:
    /// After the value animations, and before the rest of the game.
    static constexpr int kExecutionOrder = kModuleExecutionOrder + 1;

    static void Describe(TypeInfo<TimeManager>& type);

    static int64_t GetTime() { return I()->m_TimeMilliseconds->Value(); }
    /// These multiply in single precision, so a span of days may be a few milliseconds off.
    static int64_t GetTimeDelayedSeconds(float seconds);
    static int64_t GetTimeDelayedMinutes(float minutes);
    static int64_t GetTimeDelayedHours(float hours);
    static int64_t GetTimeDelayedDays(float days);

    /// The game time that was saved last before this launch.
    static int64_t GetLastSessionEndTime() { return I()->m_LastSessionEndTimeMilliseconds; }
    static int64_t GetElapsedTimeAfterLastSession();

    /// Appends "MM:SS", with as many minutes as it takes.
    static void FormatShort(int64_t milliseconds, std::string& text);
    /// Appends "HH:MM:SS".
    static void WhatIsFormatShort(int64_t milliseconds, std::string& text);

    /// Has the listener called in the late phase for every whole interval from now, until it is stopped or its owner
    /// is gone. The newest is served first. Throws `std::invalid_argument` unless the interval is positive.
    static int32_t StartPeriodicInvocation(DiscreteTimeDeltaListener listener, int64_t interval);
    /// Does nothing for a handle that is not running. A listener may stop any, its own included.
    static void StopPeriodicInvocation(int32_t handle);

    int ExecutionOrder() const override { return kExecutionOrder; }

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void AdvanceTo(int64_t unixMilliseconds);
    void ServeInvocations();
    void OnTimeSaved(const Variable::StoredPair& stored) const;

    /// For the authoring tools. The running game always counts the time that it was closed.
    bool m_OfflineProgressionInEditor = false;

    /// By handle, which is the order of registration. Entries stay in place while listeners start and stop others.
    std::map<int32_t, PeriodicInvocation> m_Invocations;
    int32_t m_AvailableInvocationHandle = std::numeric_limits<int32_t>::min();
    Ref<LongVariable> m_TimeMilliseconds;
    int64_t m_LastSessionEndTimeMilliseconds = 0;
    /// The device time up to which the game time has been counted.
    int64_t m_UnixMilliseconds = 0;
    TimedAction m_SerializeTimeDataTimer;
};

}  // namespace TimeManagement::inline Core
