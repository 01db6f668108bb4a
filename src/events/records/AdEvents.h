#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Callback.h"
#include "events/bus/EventBaseOf.h"

namespace Advertisement {

/// Asks for a rewarded ad. One of the callbacks follows, at once or later.
struct RequestRewardedAdEvent final : EventBaseOf<RequestRewardedAdEvent> {
    /// The placement, for analytics.
    std::string name;
    Action onSuccess;
    Action onFail;
    Action onTimeout;
    /// How long to wait when no ad is ready.
    float timeoutSeconds = 0;
    /// Answer: an ad has been started.
    bool isReady = false;

    static auto Get(std::string_view name, Action onSuccess, Action onFail, float timeoutSeconds, Action onTimeout) {
        return GetPooledInternal<&RequestRewardedAdEvent::name, &RequestRewardedAdEvent::onSuccess,
                                 &RequestRewardedAdEvent::onFail, &RequestRewardedAdEvent::timeoutSeconds,
                                 &RequestRewardedAdEvent::onTimeout>(name, std::move(onSuccess), std::move(onFail),
                                                                     timeoutSeconds, std::move(onTimeout));
    }
};

/// Offers a moment for an interstitial ad, if the rules allow one.
struct RequestInterstitialAdEvent final : EventBaseOf<RequestInterstitialAdEvent> {
    bool ignoreTimeInterval = false;

    static auto Get(bool ignoreTimeInterval) {
        return GetPooledInternal<&RequestInterstitialAdEvent::ignoreTimeInterval>(ignoreTimeInterval);
    }
};

/// Ends the wait for a rewarded ad, without any callback.
struct CancelRewardedAdEvent final : EventBaseOf<CancelRewardedAdEvent> {};

}  // namespace Advertisement
