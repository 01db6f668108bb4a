#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/content/BindableEvent.h"
#include "engine/core/Callback.h"
#include "engine/core/Runtime.h"

namespace Engine {

enum class RewardedResult { Failed, Skipped, Finished };

/// What the ad service is started with: the publisher's key and the units of each kind of ad.
struct AdSetup {
    std::string appKey;
    std::vector<std::string> rewardedUnits;
    std::vector<std::string> bannerUnits;
    std::vector<std::string> interstitialUnits;
    bool debug = false;
};

/// They can be listened to before the service is started.
struct AdNotifications {
    BindableEvent<> started;
    BindableEvent<> interstitialDismissed;
    BindableEvent<> bannerLoaded;
    BindableEvent<> bannerFailed;
    BindableEvent<> bannerExpanded;
    BindableEvent<> bannerCollapsed;
};

/// The advertising network. Notifications and results arrive at the beginning of a later frame, never within a call.
class AdService {
public:
    virtual ~AdService() = default;
    static AdService& Get() { return Runtime::Get<AdService>(); }

    virtual void Start(const AdSetup& setup) = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual bool IsRewardedAvailable() const = 0;
    /// Every call is answered with exactly one result.
    virtual void ShowRewarded() = 0;

    /// Shows the banner once it has loaded.
    virtual void LoadBanner() = 0;
    virtual void DestroyBanner() = 0;

    AdNotifications& Notifications() { return m_Notifications; }
    void SetRewardedResultCallback(Callback<void(RewardedResult)> callback) { m_OnRewarded = std::move(callback); }

protected:
    /// Calls a copy, since the callback may set another.
    void ReportRewardedResult(RewardedResult result) const {
        const auto callback = m_OnRewarded;
        callback(result);
    }

private:
    AdNotifications m_Notifications;
    Callback<void(RewardedResult)> m_OnRewarded;
};

}  // namespace Engine
