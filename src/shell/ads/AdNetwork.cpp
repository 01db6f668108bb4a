/*
 * Decides when the ad service starts: after a delay it checks the player's level and then watches
 * it for changes.
 */
#include "shell/ads/AdNetwork.h"

#include "engine/services/AdService.h"
#include "events/accessors/Level.h"
#include "framework/steps/Conditional.h"
#include "shell/BuildSettings.h"

namespace Advertisement::inline Core {

using LevelProgression::Level;

void AdNetwork::ScheduleStart() {
    Conditional::Wait(kAdInitializationDelay).Do(Bind<&AdNetwork::StartOrWatchLevel>(this, m_Owner));
}

bool AdNetwork::EnsureStarted() {
    // The exchange sets the flag and yields its old value, so Start is called once. Until
    // OnStarted is called, later calls just return false.
    if (!m_AdsInitialized && !std::exchange(m_AdsInitializationStarted, true)) {
        const auto& settings = ::Core::BuildSettings::Get();
        AdService::Get().Start({.appKey = settings.adAppKey,
                                .rewardedUnits = {settings.adRewardedUnit},
                                .bannerUnits = {settings.adBannerUnit},
                                .interstitialUnits = {settings.adInterstitialUnit}});
    }
    return m_AdsInitialized;
}

void AdNetwork::StartOrWatchLevel() {
    Level::Variable()->OnModified().AddListener(Bind<&AdNetwork::OnLevel>(this, m_Owner));
    OnLevel(Level::Current());
}

void AdNetwork::OnLevel(int level) {
    // Level 1 does not start the service; level 2 does.
    if (level > kMinAdInitializationLevel) EnsureStarted();
}

}  // namespace Advertisement::inline Core
