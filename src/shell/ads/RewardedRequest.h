#pragma once

#include <string>

#include "engine/services/AdService.h"
#include "events/Namespaces.h"

namespace Advertisement::inline Core {

/// One wish for a rewarded ad: whom to answer, and what analytics hears of it. Neither a callback that throws nor a
/// failing report keeps the rest from happening.
struct RewardedRequest {
    void ReportClick() const;
    void Conclude(RewardedResult result) const;
    void TimeOut() const;

    /// The placement.
    std::string name;
    Action onSuccess;
    Action onFail;
    Action onTimeout;
};

}  // namespace Advertisement::inline Core
