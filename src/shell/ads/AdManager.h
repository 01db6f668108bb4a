#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "events/records/AdEvents.h"
#include "shell/ads/AdNetwork.h"
#include "shell/ads/BannerAds.h"
#include "shell/ads/InterstitialAds.h"
#include "shell/ads/RewardedAds.h"

namespace Advertisement::inline Core {

/// All of the game's advertising. Features never call it: they send the records of AdEvents.h.
class AdManager final : public SceneBehaviour {
private:
    void OnCreate() override;
    void OnServiceStarted();

    void OnRequestRewarded(RequestRewardedAdEvent& evt);
    void OnCancelRewarded(CancelRewardedAdEvent& /*evt*/) { m_Rewarded.CancelWait(); }
    void OnRequestInterstitial(RequestInterstitialAdEvent& evt);

    AdNetwork m_Network{this};
    BannerAds m_Banners{this};
    InterstitialAds m_Interstitials{this};
    RewardedAds m_Rewarded{this, m_Network, m_Interstitials};
};

}  // namespace Advertisement::inline Core
