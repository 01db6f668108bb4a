#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "events/saving/JsonSerialization.h"
#include "shell/time/PeriodicInvocation.h"

namespace TimeManagement::inline Utility {

/// Ticks on the game clock, is saved in its owner's record, and makes up for the time that the game was closed.
///
/// A timer is made with `std::make_shared` and never copied: a copy of its owner makes its own, and a record is read
/// into the one that is there. The clock holds it weakly, so one that is dropped just stops ticking, and it keeps
/// itself alive through its callbacks, which may stop, restart, dispose of or drop it.
class OfflineTimer : public IJsonSerializable, public std::enable_shared_from_this<OfflineTimer> {
public:
    OfflineTimer() = default;
    OfflineTimer(const OfflineTimer&) = delete;
    OfflineTimer& operator=(const OfflineTimer&) = delete;

    /// The callback hears of every tick.
    void Initialize(DiscreteTimeDeltaListener updateCallback) { m_UpdateCallback = std::move(updateCallback); }

    /// In milliseconds. A change takes effect when the timer next starts or resumes.
    int64_t UpdateInterval() const { return m_UpdateInterval; }
    void SetUpdateInterval(int64_t interval) { m_UpdateInterval = interval; }
    /// The game time up to which ticks have been applied.
    int64_t ExecutedAt() const { return m_ExecutedAt; }
    /// Whether its record says that it runs, which a disposal does not change.
    bool IsActive() const { return m_IsActive; }

    /// Resumes a timer that was read back active, with one tick for all the time since its last. A last tick that
    /// lies in the future counts as now. False for one that is not active or has been disposed of.
    virtual bool TryContinueNewSession();
    virtual void Update(int64_t elapsedMilliseconds);
    /// From the current game time, whatever its state.
    virtual void Start();
    virtual void Stop();
    /// For an owner that is going away: nothing but `Start` makes it tick or complete again.
    virtual void Dispose();

    void Serialize(JsonWriter& writer) const override;
    void Deserialize(const JsonValue& object) override;

protected:
    /// Follows the resuming tick, if the timer is still running then.
    virtual void AfterFirstNewSessionInvocation() { StartTicking(); }

    bool IsDisposed() const { return m_IsDisposed; }

private:
    /// In place of any ticking so far.
    void StartTicking();
    void StopTicking();

    int64_t m_UpdateInterval = 1000;
    int64_t m_ExecutedAt = 0;
    bool m_IsActive = false;
    bool m_IsDisposed = false;
    DiscreteTimeDeltaListener m_UpdateCallback;
    std::optional<int32_t> m_Handle;
};

}  // namespace TimeManagement::inline Utility
