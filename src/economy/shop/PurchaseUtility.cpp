/*
 * Turns a price into one of the caller's callbacks. An ad price hands the callbacks over to the ad
 * request, a free price succeeds at once, and gold or diamonds are spent through a global event
 * whose result picks success or failure.
 */
#include "economy/shop/PurchaseUtility.h"

#include <optional>
#include <utility>

#include "events/records/AdEvents.h"
#include "events/records/EconomyEvents.h"

namespace Shop {
namespace {

// No value means that the type is not a balance, and SpendResource then answers false without
// sending an event.
std::optional<ResourceType> ResourceOf(PaymentType type) {
    switch (type) {
        case PaymentType::Gold: return ResourceType::Gold;
        case PaymentType::Diamond: return ResourceType::Diamond;
        default: return std::nullopt;
    }
}

void Run(const Action& action) {
    if (action) action();
}

}  // namespace

void PurchaseUtility::TryPurchase(const PaymentData& data, std::string_view context, Action onSuccess, Action onFail,
                                  Action onTimeout, std::string_view rwName) {
    switch (data.type) {
        case PaymentType::Rewarded:
            Advertisement::RequestRewardedAdEvent::Get(rwName, std::move(onSuccess), std::move(onFail),
                                                       kRewardedTimeoutSeconds, std::move(onTimeout))
                .SendGlobal();
            return;
        case PaymentType::Free: return Run(onSuccess);
        case PaymentType::Gold:
        case PaymentType::Diamond: return Run(SpendResource(data.type, data.cost, context) ? onSuccess : onFail);
    }
    Log::Error("A price of payment type {} cannot be paid", static_cast<int>(data.type));
}

bool PurchaseUtility::SpendResource(ResourceType type, int amount, std::string_view context) {
    // The result is read as soon as the send returns, so a listener has to decide the spend within
    // it. Anything but Success counts as unpaid.
    return ResourceManagement::SpendResourceEvent::Get(type, amount, context).SendGlobal()->result ==
           EventResult::Success;
}

bool PurchaseUtility::SpendResource(PaymentType type, int amount, std::string_view context) {
    const std::optional<ResourceType> resource = ResourceOf(type);
    return resource && SpendResource(*resource, amount, context);
}

}  // namespace Shop
