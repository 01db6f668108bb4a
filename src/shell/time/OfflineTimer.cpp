/*
 * Feeds ticks to the virtual Update in two ways: the time manager's periodic invocation, and one
 * catching-up call from TryContinueNewSession. m_ExecutedAt follows the time they have covered.
 * Deserialize restores only the record, so ticking needs Start or TryContinueNewSession
 * afterwards.
 */
#include "shell/time/OfflineTimer.h"

#include <algorithm>

#include "shell/time/Saturating.h"
#include "shell/time/TimeManager.h"

namespace TimeManagement::inline Utility {

bool OfflineTimer::TryContinueNewSession() {
    const auto isRunning = [this] { return m_IsActive && !m_IsDisposed; };
    if (!isRunning()) return false;

    const auto keepAlive = shared_from_this();
    const int64_t now = TimeManager::GetTime();
    const int64_t gap = std::max<int64_t>(SaturatingSubtract(now, m_ExecutedAt), 0);
    // A past m_ExecutedAt stays as it is, and a future one becomes now. With now at 5000, 2000
    // gives a gap of 3000 and 8000 a gap of 0; Update adds the gap and lands on 5000 either way.
    m_ExecutedAt = now - gap;
    Update(gap);
    if (isRunning()) AfterFirstNewSessionInvocation();
    return true;
}

void OfflineTimer::Update(int64_t elapsedMilliseconds) {
    // Moved before the callback, so a save made inside it already counts this tick.
    m_ExecutedAt = SaturatingAdd(m_ExecutedAt, elapsedMilliseconds);
    // A copy, since the callback may replace itself.
    const DiscreteTimeDeltaListener callback = m_UpdateCallback;
    callback(elapsedMilliseconds);
}

void OfflineTimer::Start() {
    // Comes first because it throws for an interval that is not positive, and the flags then stay
    // unchanged.
    StartTicking();
    m_IsActive = true;
    m_IsDisposed = false;
    m_ExecutedAt = TimeManager::GetTime();
}

void OfflineTimer::Stop() {
    m_IsActive = false;
    StopTicking();
}

void OfflineTimer::Dispose() {
    m_IsDisposed = true;
    StopTicking();
}

void OfflineTimer::Serialize(JsonWriter& writer) const {
    writer.Member("executedAt", m_ExecutedAt);
    writer.Member("isActive", m_IsActive);
}

void OfflineTimer::Deserialize(const JsonValue& object) {
    object.ReadMember("executedAt", m_ExecutedAt);
    object.ReadMember("isActive", m_IsActive);
}

void OfflineTimer::StartTicking() {
    StopTicking();
    m_Handle = TimeManager::StartPeriodicInvocation(Bind<&OfflineTimer::Update>(this), m_UpdateInterval);
}

void OfflineTimer::StopTicking() {
    if (m_Handle) TimeManager::StopPeriodicInvocation(*m_Handle);
    m_Handle.reset();
}

}  // namespace TimeManagement::inline Utility
