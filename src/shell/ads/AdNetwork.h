#pragma once

#include <utility>

#include "engine/core/Owner.h"
#include "events/Namespaces.h"

namespace Advertisement::inline Core {

/// Starts the ad service, once: for a player who is past the first level and has been in the game a while, or earlier
/// if an ad is asked for.
class AdNetwork {
public:
    /// Seconds.
    static constexpr float kAdInitializationDelay = 10;
    /// The player's level must be above it.
    static constexpr int kMinAdInitializationLevel = 1;

    explicit AdNetwork(Owner owner) : m_Owner(std::move(owner)) {}

    void ScheduleStart();
    void OnStarted() { m_AdsInitialized = true; }

    /// Whether the service has said that it is started. It is started if nobody has done so.
    bool EnsureStarted();

private:
    void StartOrWatchLevel();
    void OnLevel(int level);

    Owner m_Owner;
    bool m_AdsInitializationStarted = false;
    bool m_AdsInitialized = false;
};

}  // namespace Advertisement::inline Core
