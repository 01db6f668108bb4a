/*
 * Extends each tick with a countdown: the base update first, then the remaining time, then the
 * completions that are due.
 */
#include "shell/time/OfflineCounter.h"

#include <algorithm>

#include "shell/time/Saturating.h"

namespace TimeManagement::inline Utility {

void OfflineCounter::Update(int64_t elapsedMilliseconds) {
    // The callback or an action may drop the last outside reference, and the loop still reads
    // members.
    const auto keepAlive = shared_from_this();
    OfflineTimer::Update(elapsedMilliseconds);
    m_RemainingTime = SaturatingSubtract(m_RemainingTime, elapsedMilliseconds);
    // The number is fixed before the first action, so a restart within one does not change how
    // many follow.
    for (int64_t due = DueCompletions(); due > 0 && !IsDisposed(); --due) Complete();
}

void OfflineCounter::Start() {
    OfflineTimer::Start();
    ++m_StartCount;
    m_RemainingTime = m_InitialCountdown;
}

void OfflineCounter::Complete() {
    if (IsDisposed()) return;
    const auto keepAlive = shared_from_this();
    const uint32_t startCount = m_StartCount;
    // A copy, since the action may replace itself.
    const Action action = m_OnComplete;
    action();
    if (m_StartCount == startCount && !IsDisposed()) Stop();
}

void OfflineCounter::Serialize(JsonWriter& writer) const {
    OfflineTimer::Serialize(writer);
    writer.Member("remainingTime", m_RemainingTime);
}

void OfflineCounter::Deserialize(const JsonValue& object) {
    OfflineTimer::Deserialize(object);
    object.ReadMember("remainingTime", m_RemainingTime);
}

int64_t OfflineCounter::DueCompletions() const {
    if (m_RemainingTime > 0) return 0;
    if (m_InitialCountdown <= 0) return 1;
    const int64_t overdue = SaturatingSubtract(0, m_RemainingTime);
    // With a countdown of 1000 and -2500 remaining, 2500 / 1000 gives 2, so 3 are due.
    return 1 + std::min(overdue / m_InitialCountdown, kMaxCompletions - 1);
}

}  // namespace TimeManagement::inline Utility
