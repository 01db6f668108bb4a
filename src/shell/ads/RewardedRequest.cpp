/*
 * Answers the one who asked for an ad and reports the click and the result. Callbacks and crash
 * service calls are guarded, so a failure there does not stop the reports that follow. A timeout
 * runs its callback and reports nothing.
 */
#include "shell/ads/RewardedRequest.h"

#include <exception>
#include <string_view>

#include "engine/core/Errors.h"
#include "events/accessors/Level.h"
#include "shell/ads/AdCounter.h"
#include "shell/analytics/Analytics.h"
#include "shell/analytics/EmberfallWrapper.h"

namespace Advertisement::inline Core {
namespace {

using Kestrune::Analytics;
using LevelProgression::Level;

constexpr AdCounter kWatched("total_watched_rw_count");

std::string_view SuffixOf(RewardedResult result) {
    switch (result) {
        case RewardedResult::Finished: return "success";
        case RewardedResult::Skipped: return "skip";
        case RewardedResult::Failed: return "fail";
    }
    // Reached only by a value outside the enumerators, as each of those returns above.
    return "unknown";
}

void Call(const Action& callback) {
    Guarded(callback, [](const std::exception& error) { Log::Message("{}", Log::TextOf(error)); });
}

void TellCrashService(std::string_view event) {
    // LogEvent lets through what the service throws. Stopping it here lets the analytics event
    // still be sent.
    Guarded([event] { OrrinTemplateProjects::EmberfallWrapper::LogEvent(event); });
}

void ReportWithCount(std::string_view event, int count) {
    TellCrashService(event);
    Analytics::SetParam("total_shown_rw_count", count);
    Analytics::Event(event, Level::Current());
}

}  // namespace

void RewardedRequest::ReportClick() const {
    Analytics::Event(fmt::format("rw_{}_click", name), Level::Current());
    Analytics::Event("rw_click", Level::Current());
    TellCrashService("rw_click");
}

// The callback comes before the reports. For a placement "shop", a finished ad sends
// "watched_rewarded" and then "rw_shop_success", while a skipped one runs onFail and sends just
// "rw_shop_skip".
void RewardedRequest::Conclude(RewardedResult result) const {
    if (result == RewardedResult::Finished) {
        Call(onSuccess);
        ReportWithCount("watched_rewarded", kWatched.Take());
    } else {
        Call(onFail);
    }
    ReportWithCount(fmt::format("rw_{}_{}", name, SuffixOf(result)), kWatched.Next());
}

void RewardedRequest::TimeOut() const {
    Call(onTimeout);
}

}  // namespace Advertisement::inline Core
