#pragma once

#include <string_view>

#include "economy/shop/ShopData.h"

namespace Shop {

/// Pays a price of the shop: in gold or diamonds, by watching a rewarded ad, or not at all.
class PurchaseUtility {
public:
    /// How long a rewarded price waits for an ad to become ready.
    static constexpr float kRewardedTimeoutSeconds = 2;

    /// Runs `onSuccess` once paid and `onFail` when the player cannot pay, skipped the ad or it failed; `onTimeout`
    /// when no ad came in time. A price of no known type is refused with a line in the log, and nothing is called.
    /// `context` names the spend for analytics, `rwName` the ad's placement. Absent actions are skipped.
    static void TryPurchase(const PaymentData& data, std::string_view context, Action onSuccess, Action onFail,
                            Action onTimeout, std::string_view rwName);

    /// Whether the resource has been paid.
    static bool SpendResource(ResourceType type, int amount, std::string_view context);
    /// Only gold and diamonds are resources; any other type pays nothing.
    static bool SpendResource(PaymentType type, int amount, std::string_view context);
};

}  // namespace Shop
