#pragma once

#include <chrono>
#include <cstdint>

namespace Engine {

/// The device's calendar clock. The player can set it to any time, also backwards.
class DeviceClock {
public:
    using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

    virtual ~DeviceClock() = default;

    static DeviceClock& Get();

    virtual int64_t UnixMilliseconds() const = 0;
    /// How far local time is ahead of UTC.
    virtual std::chrono::seconds UtcOffset() const = 0;

    LocalTime LocalNow() const { return LocalTime(std::chrono::milliseconds(UnixMilliseconds()) + UtcOffset()); }
};

/// The real clock and time zone.
class SystemClock final : public DeviceClock {
public:
    int64_t UnixMilliseconds() const override;
    std::chrono::seconds UtcOffset() const override;
};

/// A clock that moves with the frames and nothing else, which makes a run repeatable.
class SimulatedClock final : public DeviceClock {
public:
    explicit SimulatedClock(int64_t unixMillisecondsAtLaunch) : m_Launch(unixMillisecondsAtLaunch) {}

    int64_t UnixMilliseconds() const override;
    std::chrono::seconds UtcOffset() const override { return m_UtcOffset; }

    void Jump(std::chrono::milliseconds by) { m_Launch += by.count(); }
    void SetUtcOffset(std::chrono::seconds offset) { m_UtcOffset = offset; }

private:
    int64_t m_Launch;
    std::chrono::seconds m_UtcOffset{0};
};

}  // namespace Engine
