/*
 * Routes ad requests from the event bus to the parts that serve them. Rewarded requests are heard
 * from creation, interstitial ones only once the ad service reports that it has started.
 */
#include "shell/ads/AdManager.h"

#include "engine/services/AdService.h"
#include "events/bus/GlobalEventManager.h"

namespace Advertisement::inline Core {

void AdManager::OnCreate() {
    m_Interstitials.Initialize();
    m_Banners.Initialize();
    GEM::AddListener(Bind<&AdManager::OnRequestRewarded>(this));
    GEM::AddListener(Bind<&AdManager::OnCancelRewarded>(this));
    AdService::Get().Notifications().started.AddListener(Bind<&AdManager::OnServiceStarted>(this));
    m_Network.ScheduleStart();
}

void AdManager::OnServiceStarted() {
    // Comes first, so that EnsureStarted already answers true while the other parts handle the
    // start.
    m_Network.OnStarted();
    GEM::AddListener(Bind<&AdManager::OnRequestInterstitial>(this));
    m_Rewarded.OnServiceStarted();
    m_Banners.OnServiceStarted();
    m_Interstitials.OnServiceStarted();
}

void AdManager::OnRequestRewarded(RequestRewardedAdEvent& evt) {
    // The answer travels back to the sender in the request record itself.
    evt.isReady = m_Rewarded.TryShowRewarded({evt.name, evt.onSuccess, evt.onFail, evt.onTimeout}, evt.timeoutSeconds);
}

void AdManager::OnRequestInterstitial(RequestInterstitialAdEvent& evt) {
    m_Interstitials.TryShowInterstitial(evt.ignoreTimeInterval);
}

}  // namespace Advertisement::inline Core
