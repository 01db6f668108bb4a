#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/services/Reporting.h"
#include "events/Namespaces.h"
#include "framework/singletons/SingletonBehaviour.h"

namespace OrrinTemplateProjects::inline Analytics {

/// Starts the crash service, and passes events on to it once it has said that it can be used.
class EmberfallWrapper final : public SingletonBehaviourOf<EmberfallWrapper> {
public:
    using ParameterValue = decltype(EventParameter::value);

    static bool Available() { return HasInstance() && Instance()->m_Available; }

    /// Dropped unless the service is available. What the service throws reaches the caller.
    static void LogEvent(std::string_view name, std::span<const EventParameter> parameters = {});
    static void LogEvent(std::string_view name, std::string_view parameterName, ParameterValue value);

    /// The name under which the service knows the game; empty until it is available.
    const std::string& App() const { return m_App; }

private:
    void OnCreate() override;
    void OnDependenciesChecked(DependencyStatus status);

    std::string m_App;
    bool m_Available = false;
};

}  // namespace OrrinTemplateProjects::inline Analytics
