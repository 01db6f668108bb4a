/*
 * Supplies calendar time from the system or from the frame clock, through whichever `DeviceClock`
 * the run was given. The interface cannot be constructed, so `Get` throws until one is provided.
 */
#include "engine/device/DeviceClock.h"

#include <cmath>
#include <ctime>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine {

DeviceClock& DeviceClock::Get() {
    return Runtime::Get<DeviceClock>();
}

int64_t SystemClock::UnixMilliseconds() const {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now()).time_since_epoch().count();
}

std::chrono::seconds SystemClock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    return std::chrono::seconds(localtime_r(&now, &local) ? local.tm_gmtoff : 0);
}

int64_t SimulatedClock::UnixMilliseconds() const {
    // Rounds the running total, not each frame, so rounding errors do not add up. Unscaled time
    // keeps the calendar independent of the time scale.
    return m_Launch + std::llround(Time::UnscaledNow() * 1000);
}

}  // namespace Engine
