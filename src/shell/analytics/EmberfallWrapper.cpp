/*
 * Asks the crash service at creation whether it can run, and lets events through only after a
 * positive answer. Events logged before that are dropped and not queued.
 */
#include "shell/analytics/EmberfallWrapper.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"

namespace OrrinTemplateProjects::inline Analytics {

void EmberfallWrapper::LogEvent(std::string_view name, std::span<const EventParameter> parameters) {
    if (Available()) CrashService::Get().LogEvent(name, parameters);
}

void EmberfallWrapper::LogEvent(std::string_view name, std::string_view parameterName, ParameterValue value) {
    // The temporary array lives until the call it is passed to has returned, so the span over it
    // stays valid that long.
    LogEvent(name, std::array{EventParameter{std::string(parameterName), std::move(value)}});
}

void EmberfallWrapper::OnCreate() {
    if (!SetupInstance(true)) return;
    CrashService::Get().CheckDependencies(Bind<&EmberfallWrapper::OnDependenciesChecked>(this));
}

void EmberfallWrapper::OnDependenciesChecked(DependencyStatus status) {
    // If the status is anything else, the reason is logged, App stays empty and the game goes on
    // without crash events.
    m_Available = status == DependencyStatus::Available;
    if (m_Available) {
        m_App = CrashService::Get().DefaultApp();
    } else {
        Log::Exception(
            std::runtime_error(fmt::format("Could not resolve all Emberfall dependencies: {}", EnumName(status))));
    }
}

}  // namespace OrrinTemplateProjects::inline Analytics
