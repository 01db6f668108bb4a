/*
 * Turns each call into a pooled event record sent on the game channel.
 */
#include "events/accessors/Resource.h"

#include "events/records/EconomyEvents.h"

namespace ResourceManagement {

void Resource::Earn(ResourceType type, int amount) {
    EarnResourceEvent::Get(type, amount).SendGlobal();
}

bool Resource::TrySpend(ResourceType type, int amount, std::string_view context) {
    // False also when nobody answers, since `result` then stays `None`.
    return SpendResourceEvent::Get(type, amount, context).SendGlobal()->result == EventResult::Success;
}

}  // namespace ResourceManagement
