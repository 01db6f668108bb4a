#pragma once

#include <string_view>

#include "events/accessors/ResourceType.h"

namespace ResourceManagement {

/// Earning and spending, for every feature. The resource manager hears of both over the bus, and keeps the balances.
class Resource {
public:
    static void Earn(ResourceType type, int amount);
    /// Whether it has been paid. `context` tells analytics what for.
    static bool TrySpend(ResourceType type, int amount, std::string_view context = {});
};

}  // namespace ResourceManagement
