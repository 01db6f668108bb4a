#pragma once

#include <utility>

#include "engine/core/Owner.h"
#include "shell/ads/InterstitialIntervals.h"

namespace Advertisement::inline Core {

/// Decides which of the moments that the game offers get an interstitial.
class InterstitialAds {
public:
    explicit InterstitialAds(Owner owner) : m_Owner(std::move(owner)) {}

    void Initialize();
    void OnServiceStarted();

    /// While the rules allow one but none is ready, it keeps trying.
    void TryShowInterstitial(bool ignoreTimeInterval);
    /// Has a whole interval pass from now before the next one.
    void RestartInterval();

private:
    bool IsAllowed(bool ignoreTimeInterval) const;
    void RetrySoon(bool ignoreTimeInterval);
    void Show();

    Owner m_Owner;
    InterstitialIntervals m_Intervals;
    double m_LastInterstitialTime = 0;
    bool m_IsWaitingForInterstitial = false;
};

}  // namespace Advertisement::inline Core
