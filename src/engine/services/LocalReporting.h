#pragma once

#include <memory>

#include "engine/services/Reporting.h"

namespace Engine {

/// Logs each event: `Analytics: rw_click level=3 count=2`. During an outage events are lost without a word.
class LocalAnalytics final : public AnalyticsService {
public:
    void Event(std::string_view name, int level, std::span<const EventParameter> parameters) override;
    void LevelStarted(int level) override { Event("level_started", level, {}); }
    void LevelCompleted(int level) override { Event("level_completed", level, {}); }
    void LevelFailed(int level) override { Event("level_failed", level, {}); }
};

/// Logs each event: `Crash service: level_up level=5`. During an outage the check fails and events throw.
class LocalCrashService final : public CrashService {
public:
    void CheckDependencies(Callback<void(DependencyStatus)> onChecked) override;
    std::string DefaultApp() const override { return "local"; }
    void LogEvent(std::string_view name, std::span<const EventParameter> parameters) override;
};

/// Logs that there was an event, but not its token, which is a secret of the build. During an outage it throws.
class LocalAttribution final : public AttributionService {
public:
    void TrackEvent(std::string_view token) override;
};

/// Starts in the next frame, or never during an outage. It has no interface to cover the game with.
class LocalSocial final : public SocialService, public std::enable_shared_from_this<LocalSocial> {
public:
    bool IsInitialized() const override { return m_IsInitialized; }
    void Initialize(Action onInitialized, Callback<void(bool)> onGameShown) override;
    void ActivateApp() override;

private:
    bool m_IsInitialized = false;
};

}  // namespace Engine
