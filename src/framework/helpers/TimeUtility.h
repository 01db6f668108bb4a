/*
 * Reads the engine's device clock in whole milliseconds and derives whole seconds from that
 * reading.
 */
#pragma once

#include <chrono>
#include <cstdint>

#include "engine/device/DeviceClock.h"
#include "framework/Framework.h"

/// The device's clock, counted from 1970-01-01 00:00 UTC.
namespace OrrinCommon::TimeUtility {

inline int64_t UnixMilliseconds() {
    return DeviceClock::Get().UnixMilliseconds();
}

inline int64_t UnixSeconds() {
    // The cast truncates towards zero, so 1999 ms gives 1 s.
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::milliseconds(UnixMilliseconds())).count();
}

}  // namespace OrrinCommon::TimeUtility
