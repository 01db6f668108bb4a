/*
 * Checks that spending succeeds by a listener's answer alone, and that the context reaches that
 * listener.
 */
#include "events/EventsTest.h"
#include "events/accessors/Resource.h"
#include "events/records/EconomyEvents.h"

namespace ResourceManagement {
namespace {

using Spending = EventsTest;

TEST_F(Spending, SucceedsOnlyWhenSomebodyTakesThePayment) {
    int gold = 0;
    Listen<EarnResourceEvent>([&](auto& evt) { gold += evt.type == ResourceType::Gold ? evt.amount : 0; });
    Resource::Earn(ResourceType::Gold, 10);
    // Nobody listens for spending yet, so it is refused. The listener for earning has already put
    // the channel in use, so the send does not throw.
    EXPECT_FALSE(Resource::TrySpend(ResourceType::Gold, 1));

    std::string context;
    Listen<SpendResourceEvent>([&](auto& evt) {
        context = evt.context;
        evt.result = evt.amount <= gold ? EventResult::Success : EventResult::Canceled;
    });
    EXPECT_FALSE(Resource::TrySpend(ResourceType::Gold, 11));
    EXPECT_TRUE(Resource::TrySpend(ResourceType::Gold, 10, "inventory"));
    EXPECT_EQ(context, "inventory");
}

}  // namespace
}  // namespace ResourceManagement
