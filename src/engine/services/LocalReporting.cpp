/*
 * Turns calls to the reporting services into log lines and acts out an outage in the way that
 * suits each. Analytics drops the event, the crash service and attribution throw on events, and
 * the social service does not call back. The dependency check and the social start look for an
 * outage when the queue runs them, not when they are called.
 */
#include "engine/services/LocalReporting.h"

#include <stdexcept>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/services/Outages.h"
#include "engine/tasks/MainThreadQueue.h"

namespace Engine {
namespace {

// Each parameter brings its own leading space, as in ` level=3 count=2`, so an empty list adds
// nothing to the line.
std::string TextOf(std::span<const EventParameter> parameters) {
    std::string text;
    for (const EventParameter& parameter : parameters) {
        text += std::visit([&](const auto& value) { return fmt::format(" {}={}", parameter.name, value); },
                           parameter.value);
    }
    return text;
}

void ThrowIfDown(OutsideService service) {
    if (Outages::IsDown(service)) throw std::runtime_error(fmt::format("{}: the service is down", EnumName(service)));
}

}  // namespace

void LocalAnalytics::Event(std::string_view name, int level, std::span<const EventParameter> parameters) {
    if (Outages::IsDown(OutsideService::Analytics)) return;
    Log::Message("Analytics: {} level={}{}", name, level, TextOf(parameters));
}

void LocalCrashService::CheckDependencies(Callback<void(DependencyStatus)> onChecked) {
    const auto answer = [onChecked] {
        onChecked(Outages::IsDown(OutsideService::Crashes) ? DependencyStatus::Unavailable
                                                           : DependencyStatus::Available);
    };
    // The answer uses only the callback and nothing of this object, so it is queued without an
    // owner.
    MainThreadQueue::Get().Post({Owner::None(), answer});
}

void LocalCrashService::LogEvent(std::string_view name, std::span<const EventParameter> parameters) {
    ThrowIfDown(OutsideService::Crashes);
    Log::Message("Crash service: {}{}", name, TextOf(parameters));
}

void LocalAttribution::TrackEvent(std::string_view) {
    // Comes before the log line, so an event lost to an outage leaves no trace of having been
    // tracked.
    ThrowIfDown(OutsideService::Attribution);
    Log::Message("Attribution: event tracked");
}

void LocalSocial::Initialize(Action onInitialized, Callback<void(bool)>) {
    const auto finish = [this, onInitialized] {
        if (Outages::IsDown(OutsideService::Social)) return;
        // Set before the callback, which can then already rely on `IsInitialized`.
        m_IsInitialized = true;
        onInitialized();
    };
    MainThreadQueue::Get().Post({this, finish});
}

void LocalSocial::ActivateApp() {
    Log::Message("Social: app activated");
}

}  // namespace Engine
