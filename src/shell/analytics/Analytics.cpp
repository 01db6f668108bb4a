/*
 * Collects parameters in one list shared by all callers and hands them to the analytics service
 * with the next named event. Level events empty that list instead, so that parameters meant for
 * something else do not reach a later event.
 */
#include "shell/analytics/Analytics.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Kestrune {
namespace {

struct PendingParameters {
    std::vector<EventParameter> inOrder;
};

std::vector<EventParameter>& Pending() {
    return Runtime::Get<PendingParameters>().inOrder;
}

}  // namespace

void Analytics::Event(std::string_view eventName, int level) {
    // The exchange leaves an empty list behind, so parameters go out with one event and are not
    // repeated. With an empty name it is not evaluated, and the list stays.
    if (!eventName.empty()) AnalyticsService::Get().Event(eventName, level, std::exchange(Pending(), {}));
}

void Analytics::LevelStarted(int level) {
    Pending().clear();
    AnalyticsService::Get().LevelStarted(level);
}

void Analytics::LevelCompleted(int level) {
    Pending().clear();
    AnalyticsService::Get().LevelCompleted(level);
}

void Analytics::LevelFailed(int level) {
    Pending().clear();
    AnalyticsService::Get().LevelFailed(level);
}

void Analytics::ProgressionEvent(ProgressionEventType type, int level) {
    switch (type) {
        // Returns without touching the pending parameters, unlike the other three.
        case ProgressionEventType::None: return;
        case ProgressionEventType::Started: return LevelStarted(level);
        case ProgressionEventType::Completed: return LevelCompleted(level);
        case ProgressionEventType::Failed: return LevelFailed(level);
    }
}

void Analytics::Set(EventParameter parameter) {
    // A replaced parameter keeps its place: setting a = 1, b = 2 and then a = 3 sends a = 3 before
    // b = 2.
    const auto earlier = std::ranges::find(Pending(), parameter.name, &EventParameter::name);
    if (earlier == Pending().end()) return Pending().push_back(std::move(parameter));
    *earlier = std::move(parameter);
}

void Analytics::Unset(std::string_view key) {
    std::erase_if(Pending(), [key](const EventParameter& parameter) { return parameter.name == key; });
}

}  // namespace Kestrune
