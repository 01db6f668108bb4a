#pragma once

#include <functional>
#include <memory>

#include "engine/services/AdService.h"

namespace Engine {

class SceneNode;

/// Shows the house's own ads, the blueprints services/ad_card and services/ad_banner. It needs none of the keys.
/// During an outage, or while the internet is unreachable, no ad is to be had and one that is showing fails.
class LocalAds final : public AdService, public std::enable_shared_from_this<LocalAds> {
public:
    void Start(const AdSetup& setup) override;

    bool IsInterstitialReady() const override { return CanShowCard(); }
    void ShowInterstitial() override;

    bool IsRewardedAvailable() const override { return CanShowCard(); }
    void ShowRewarded() override;

    void LoadBanner() override;
    void DestroyBanner() override;

private:
    bool HasAds() const;
    bool CanShowCard() const { return HasAds() && !m_IsShowingCard; }
    void ShowCard(bool isRewarded);
    void OnCardClosed(bool isRewarded, bool isFinished);
    void FinishLoadingBanner();
    void Later(std::function<void()> work);

    bool m_IsStarted = false;
    /// Lasts until the outcome is reported, so that a second ad cannot be given the result of the first.
    bool m_IsShowingCard = false;
    bool m_IsLoadingBanner = false;
    Ref<SceneNode> m_Banner;
};

}  // namespace Engine
