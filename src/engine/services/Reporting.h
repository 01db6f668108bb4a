#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Callback.h"
#include "engine/core/Runtime.h"

namespace Engine {

/// One named value that goes with an analytics event.
struct EventParameter {
    std::string name;
    std::variant<int64_t, double, std::string> value;
};

/// The publisher's analytics.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    static AnalyticsService& Get() { return Runtime::Get<AnalyticsService>(); }

    virtual void Event(std::string_view name, int level, std::span<const EventParameter> parameters) = 0;
    virtual void LevelStarted(int level) = 0;
    virtual void LevelCompleted(int level) = 0;
    virtual void LevelFailed(int level) = 0;
};

enum class DependencyStatus { Available, Unavailable };

/// The service that takes crash reports, and analytics events of its own.
class CrashService {
public:
    /// The service's standard event for a new level, and its parameter.
    static constexpr std::string_view kLevelUpEvent = "level_up";
    static constexpr std::string_view kLevelParameter = "level";

    virtual ~CrashService() = default;
    static CrashService& Get() { return Runtime::Get<CrashService>(); }

    /// Answers in a later frame. The service is not to be used unless the answer is `Available`.
    virtual void CheckDependencies(Callback<void(DependencyStatus)> onChecked) = 0;
    /// The name under which the service knows this application.
    virtual std::string DefaultApp() const = 0;
    /// May throw.
    virtual void LogEvent(std::string_view name, std::span<const EventParameter> parameters) = 0;
};

/// Tells the campaign that brought a player how far they have come.
class AttributionService {
public:
    virtual ~AttributionService() = default;
    static AttributionService& Get() { return Runtime::Get<AttributionService>(); }

    /// May throw.
    virtual void TrackEvent(std::string_view token) = 0;
};

/// The social network, which only hears that the game has been opened.
class SocialService {
public:
    virtual ~SocialService() = default;
    static SocialService& Get() { return Runtime::Get<SocialService>(); }

    virtual bool IsInitialized() const = 0;
    /// `onGameShown` hears false when the service covers the game with an interface of its own, and true afterwards.
    virtual void Initialize(Action onInitialized, Callback<void(bool)> onGameShown) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace Engine
