#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "events/accessors/ResourceType.h"
#include "events/bus/EventBaseOf.h"
#include "events/records/Payloads.h"

namespace ResourceManagement {

/// Gives the player some of a resource.
struct EarnResourceEvent final : EventBaseOf<EarnResourceEvent> {
    ResourceType type = ResourceType::None;
    int amount = 0;

    static auto Get(ResourceType type, int amount) {
        return GetPooledInternal<&EarnResourceEvent::type, &EarnResourceEvent::amount>(type, amount);
    }
};

/// Takes some of a resource. The answer is `Success` when it has been paid.
struct SpendResourceEvent final : EventBaseOf<SpendResourceEvent> {
    ResourceType type = ResourceType::None;
    int amount = 0;
    /// What it is spent on, for analytics. May be empty.
    std::string context;

    static auto Get(ResourceType type, int amount, std::string_view context = {}) {
        return GetPooledInternal<&SpendResourceEvent::type, &SpendResourceEvent::amount, &SpendResourceEvent::context>(
            type, amount, context);
    }
};

/// The player tried something that they cannot pay for.
struct NotEnoughResourceEvent final : EventBaseOf<NotEnoughResourceEvent> {
    ResourceType type = ResourceType::None;
    int requiredAmount = 0;

    static auto Get(ResourceType type, int requiredAmount) {
        return GetPooledInternal<&NotEnoughResourceEvent::type, &NotEnoughResourceEvent::requiredAmount>(
            type, requiredAmount);
    }
};

/// Puts off the next gain of energy.
struct DelayNextEnergyEarnEvent final : EventBaseOf<DelayNextEnergyEarnEvent> {
    float Minutes = 0;

    static auto Get(float minutes) { return GetPooledInternal<&DelayNextEnergyEarnEvent::Minutes>(minutes); }
};

/// Makes energy free for a while.
struct EarnInfiniteEnergyEvent final : EventBaseOf<EarnInfiniteEnergyEvent> {
    float Minutes = 0;

    static auto Get(float minutes) { return GetPooledInternal<&EarnInfiniteEnergyEvent::Minutes>(minutes); }
};

}  // namespace ResourceManagement

namespace LevelProgression {

/// The player has reached a new level.
struct LevelUpEvent final : EventBaseOf<LevelUpEvent> {
    int oldLevel = 0;
    int newLevel = 0;

    static auto Get(int oldLevel, int newLevel) {
        return GetPooledInternal<&LevelUpEvent::oldLevel, &LevelUpEvent::newLevel>(oldLevel, newLevel);
    }
};

}  // namespace LevelProgression

namespace LevelProgression::inline EventImplementations {

/// Gives the player experience.
struct GainExperienceEvent final : EventBaseOf<GainExperienceEvent> {
    int amount = 0;

    static auto Get(int amount) { return GetPooledInternal<&GainExperienceEvent::amount>(amount); }
};

}  // namespace LevelProgression::inline EventImplementations

namespace Orders::inline EventImplementations {

/// An order has been delivered.
struct OrderFinishedEvent final : EventBaseOf<OrderFinishedEvent> {
    std::shared_ptr<Order> order;

    static auto Get(std::shared_ptr<Order> order) {
        return GetPooledInternal<&OrderFinishedEvent::order>(std::move(order));
    }
};

}  // namespace Orders::inline EventImplementations

namespace Shop::inline EventImplementations {

/// A purchase in the shop has been made, or has failed.
struct PurchaseItemEvent final : EventBaseOf<PurchaseItemEvent> {
    static constexpr int kOtherItem = 4;

    bool success = false;
    /// Chooses the sound: 0 and 1 are the small and the large energy pack, 2 and 3 those of diamonds.
    int index = kOtherItem;

    static auto Get(bool success) {
        return GetPooledInternal<&PurchaseItemEvent::success, &PurchaseItemEvent::index>(success, kOtherItem);
    }
};

}  // namespace Shop::inline EventImplementations
