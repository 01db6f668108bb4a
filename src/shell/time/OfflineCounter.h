#pragma once

#include <cstdint>
#include <utility>

#include "shell/time/OfflineTimer.h"

namespace TimeManagement::inline Utility {

/// A timer that counts down, and completes once for every whole countdown that has passed.
class OfflineCounter : public OfflineTimer {
public:
    /// For one tick, however long. It is far more than fills any source, and few enough for one frame.
    static constexpr int64_t kMaxCompletions = 1000;

    /// The length of one countdown, in milliseconds. Without one, a tick completes once.
    int64_t InitialCountdown() const { return m_InitialCountdown; }
    void SetInitialCountdown(int64_t milliseconds) { m_InitialCountdown = milliseconds; }
    /// A completion leaves it as it is, which may be negative.
    int64_t RemainingTime() const { return m_RemainingTime; }
    void SetRemainingTime(int64_t milliseconds) { m_RemainingTime = milliseconds; }
    void SetOnComplete(Action action) { m_OnComplete = std::move(action); }

    void Update(int64_t elapsedMilliseconds) override;
    void Start() override;
    /// Runs the completion action and then stops, unless the action has started the counter again or disposed of it.
    virtual void Complete();

    void Serialize(JsonWriter& writer) const override;
    void Deserialize(const JsonValue& object) override;

private:
    int64_t DueCompletions() const;

    int64_t m_InitialCountdown = 0;
    int64_t m_RemainingTime = 0;
    Action m_OnComplete;
    /// Tells a completion whether its action has restarted the counter.
    uint32_t m_StartCount = 0;
};

}  // namespace TimeManagement::inline Utility
