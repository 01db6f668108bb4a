/*
 * Brings two sources of tunables together: fields that `Describe` ties to an authored asset, and
 * values asked of the remote configuration at each call. `Get` loads the asset on first use and
 * keeps it in the runtime's `LoadedSettings`, so later calls return the same object. The remote
 * values are not kept here, so a caller that needs one steady value across several steps should
 * hold on to it.
 */
#include "events/settings/GlobalSettings.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/content/TypeInfo.h"
#include "engine/core/Errors.h"
#include "engine/core/Runtime.h"
#include "engine/services/RemoteConfig.h"

namespace Settings {
namespace {

constexpr int32_t kDefaultRewardedMinutes = 60;
// Being 64-bit, it widens the product in `RechargeHybridRewardedTimeMilliseconds`: 60 minutes give
// 3,600,000, but in 32 bits anything above 35,791 minutes would overflow.
constexpr int64_t kMillisecondsPerMinute = 60'000;

struct LoadedSettings {
    Ref<GlobalSettings> asset;
};

}  // namespace

// The strings are the names used in the authored content. A member can be renamed in code as long
// as its string stays, and a new tunable needs a line here besides its declaration.
void GlobalSettings::Describe(TypeInfo<GlobalSettings>& type) {
    type.Field("InitialSaveName", &GlobalSettings::InitialSaveName);
    type.Field("SceneTransitionDuration", &GlobalSettings::SceneTransitionDuration);
    type.Field("BoardItemIconSizeMultiplier", &GlobalSettings::BoardItemIconSizeMultiplier);
    type.Field("MergePitchPerLevel", &GlobalSettings::MergePitchPerLevel);
    type.Field("MergePitchLevelExponent", &GlobalSettings::MergePitchLevelExponent);
    type.Field("ShowCursorHand", &GlobalSettings::ShowCursorHand);
    type.Field("MaxOrderQueue", &GlobalSettings::MaxOrderQueue);
    type.Field("UseInnerSourcesForOrderGeneration", &GlobalSettings::UseInnerSourcesForOrderGeneration);
    type.Field("OrderGeneratorBatchSize", &GlobalSettings::OrderGeneratorBatchSize);
    type.Field("OrderGeneratorBaseEnergy", &GlobalSettings::OrderGeneratorBaseEnergy);
    type.Field("OrderGeneratorIndexExponent", &GlobalSettings::OrderGeneratorIndexExponent);
    type.Field("EnergyEarnTimeIntervalMinutes", &GlobalSettings::EnergyEarnTimeIntervalMinutes);
    type.Field("EnergyEarnAmount", &GlobalSettings::EnergyEarnAmount);
    type.Field("EnergyEarnMaxEnergyAmount", &GlobalSettings::EnergyEarnMaxEnergyAmount);
    type.Field("InstantRechargeEnabled", &GlobalSettings::InstantRechargeEnabled);
    type.Field("RechargeTimeDivider", &GlobalSettings::RechargeTimeDivider);
    type.Field("RechargeCostAmountMultiplier", &GlobalSettings::RechargeCostAmountMultiplier);
    type.Field("OrderReadySlotBackgroundColor", &GlobalSettings::OrderReadySlotBackgroundColor);
    type.Field("DefaultSlotBackgroundColor", &GlobalSettings::DefaultSlotBackgroundColor);
    type.Field("EnergySlotBackgroundColor", &GlobalSettings::EnergySlotBackgroundColor);
    type.Field("HideTutorialInEditor", &GlobalSettings::HideTutorialInEditor);
    type.Field("RewardedAdSuccessInEditor", &GlobalSettings::RewardedAdSuccessInEditor);
}

const GlobalSettings& GlobalSettings::Get() {
    // A reference into the runtime's slot, so the assignment below fills the slot itself. A failed
    // load leaves it empty, and the next call tries to load again before it throws.
    Ref<GlobalSettings>& asset = Runtime::Get<LoadedSettings>().asset;
    if (!asset) asset = Resources::Load<GlobalSettings>("Settings/GlobalSettings");
    if (!asset) throw MissingReferenceError("Global settings could not be loaded");
    return *asset;
}

bool GlobalSettings::RechargeHybridEnabled() const {
    // On by default. Any number but 0 counts as on, negative ones included.
    return RemoteConfig::Get().GetInt("recharge_hybrid_enabled", 1) != 0;
}

int32_t GlobalSettings::RechargeHybridRewardedTimeMinutes() const {
    return RemoteConfig::Get().GetInt("recharge_hybrid_rw_time", kDefaultRewardedMinutes);
}

int64_t GlobalSettings::RechargeHybridRewardedTimeMilliseconds() const {
    return RechargeHybridRewardedTimeMinutes() * kMillisecondsPerMinute;
}

int32_t GlobalSettings::EnableBubble() const {
    // Off by default, as callers look for a number above 0.
    return RemoteConfig::Get().GetInt("enable_bubble", 0);
}

std::string GlobalSettings::EnergyEquationRepresentation() const {
    // Both numbers are rounded to two decimals. The defaults 7 and 0.6 read "Energy Target := 7.00
    // + (i ^ 0.60)".
    return fmt::format("Energy Target := {:.2f} + (i ^ {:.2f})", OrderGeneratorBaseEnergy, OrderGeneratorIndexExponent);
}

// Stops at the first bad field, so when both are wrong just the divider is reported.
void GlobalSettings::OnValidate() {
    // The game divides by both.
    if (RechargeTimeDivider <= 0) throw std::invalid_argument("RechargeTimeDivider must be positive");
    // This one is a float, so a fraction such as 0.5 passes.
    if (EnergyEarnTimeIntervalMinutes <= 0)
        throw std::invalid_argument("EnergyEarnTimeIntervalMinutes must be positive");
}

}  // namespace Settings
