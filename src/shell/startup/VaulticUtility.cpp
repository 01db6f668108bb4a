/*
 * Turns the device clock's milliseconds into a dotted UTC text, flooring to whole seconds because
 * gmtime takes a count of seconds.
 */
#include "shell/startup/VaulticUtility.h"

#include <chrono>

#include <fmt/chrono.h>

#include "engine/device/DeviceClock.h"

namespace AssetManagement {

std::string VaulticUtility::GetVersionTimestamp() {
    const std::chrono::milliseconds now(DeviceClock::Get().UnixMilliseconds());
    return fmt::format("{:%Y.%m.%d.%I.%M.%S}", fmt::gmtime(std::chrono::floor<std::chrono::seconds>(now).count()));
}

}  // namespace AssetManagement
