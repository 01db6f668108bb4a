#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "framework/steps/Conditional.h"
#include "shell/ads/AdNetwork.h"
#include "shell/ads/InterstitialAds.h"
#include "shell/ads/RewardedRequest.h"

namespace Advertisement::inline Core {

/// Finds an ad for each rewarded request, or lets it time out. Every request is answered exactly once, since buttons
/// stay locked until then, and an ad's result goes to the request that it was shown for.
///
/// Requests that overlap share one wait, which ends at the deadline of the latest. An ad that comes in time is the
/// latest one's, and the others time out as it begins.
class RewardedAds {
public:
    RewardedAds(Owner owner, AdNetwork& network, InterstitialAds& interstitials)
        : m_Owner(std::move(owner)), m_Network(network), m_Interstitials(interstitials) {}

    void OnServiceStarted();

    /// Whether an ad has been started or, in sandbox mode, been taken as watched.
    bool TryShowRewarded(RewardedRequest request, float timeoutSeconds);
    /// Those who were waiting get no answer.
    void CancelWait() { m_Waiting.clear(); }

private:
    bool CanShow();
    void Show(RewardedRequest request);
    void OnRewardedAdResult(RewardedResult result);
    void Conclude(const RewardedRequest& request, RewardedResult result);

    void StartWaitForAd(RewardedRequest request, float timeoutSeconds);
    void Poll();

    Owner m_Owner;
    AdNetwork& m_Network;
    InterstitialAds& m_Interstitials;

    std::optional<RewardedRequest> m_Showing;
    /// Oldest first.
    std::vector<RewardedRequest> m_Waiting;
    double m_TimeoutTime = 0;
    Conditional m_Polling;
};

}  // namespace Advertisement::inline Core
