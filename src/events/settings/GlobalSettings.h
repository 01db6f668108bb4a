#pragma once

#include <cstdint>
#include <string>

#include "engine/content/Asset.h"
#include "engine/core/Color.h"
#include "events/accessors/ResourceType.h"

namespace Settings {

/// The game's tunables: what is authored in "Settings/GlobalSettings", and a few values of the remote configuration.
class GlobalSettings final : public DataAsset {
public:
    static void Describe(TypeInfo<GlobalSettings>& type);

    /// Throws `MissingReferenceError` while the asset does not exist.
    static const GlobalSettings& Get();

    Utility::PaymentType RechargeButtonPaymentType() const { return Utility::PaymentType::Diamond; }
    /// Whether a source that is nearly recharged offers an ad in place of its diamond price.
    bool RechargeHybridEnabled() const;
    int32_t RechargeHybridRewardedTimeMinutes() const;
    int64_t RechargeHybridRewardedTimeMilliseconds() const;
    /// Merges leave bubbles only while this is above 0.
    int32_t EnableBubble() const;
    /// For authors: the energy that a generated batch of orders aims at, as a formula.
    std::string EnergyEquationRepresentation() const;

    // NOLINTBEGIN(readability-identifier-naming): the fields are named as they are authored.

    /// Within the folder "Saves".
    std::string InitialSaveName = "InitialBoard";

    /// Seconds.
    float SceneTransitionDuration = 0.4F;
    float BoardItemIconSizeMultiplier = 1.05F;
    float MergePitchPerLevel = 0.04F;
    float MergePitchLevelExponent = 1.5F;
    /// For recording videos.
    bool ShowCursorHand = false;

    int32_t MaxOrderQueue = 5;
    /// Whether the order generator counts on sources that other sources drop.
    bool UseInnerSourcesForOrderGeneration = true;
    int32_t OrderGeneratorBatchSize = 5;
    float OrderGeneratorBaseEnergy = 7;
    float OrderGeneratorIndexExponent = 0.6F;

    float EnergyEarnTimeIntervalMinutes = 2;
    float EnergyEarnAmount = 1;
    float EnergyEarnMaxEnergyAmount = 100;

    bool InstantRechargeEnabled = true;
    /// These two turn the time that a recharge still takes into the price of skipping it.
    int32_t RechargeTimeDivider = 5;
    int32_t RechargeCostAmountMultiplier = 1;

    Color OrderReadySlotBackgroundColor{0, 1, 0, 0.6F};
    Color DefaultSlotBackgroundColor{0, 0, 0, 0.2F};
    Color EnergySlotBackgroundColor{1, 235.0F / 255, 4.0F / 255, 1};

    /// These two are for the authoring tools. The game does not read them.
    bool HideTutorialInEditor = false;
    bool RewardedAdSuccessInEditor = true;

    // NOLINTEND(readability-identifier-naming)

protected:
    void OnValidate() override;
};

}  // namespace Settings
