#pragma once

#include <cstdint>
#include <memory>

#include "board/helpers/ItemInstanceOfflineCounter.h"
#include "board/sources/Source.h"
#include "events/settings/GlobalSettings.h"

namespace BoardManagement::inline Components {

/// The board's ordinary producer: each tap spawns one item for energy until its capacity is used up, and the capacity
/// comes back a third at a time on a countdown of game time, which the player may skip for diamonds or an ad.
///
/// Its remaining count and its countdown are saved with the item on every spawn, tick and completion.
class RechargeableSource final : public Source {
public:
    /// Milliseconds between the countdown's ticks.
    static constexpr int64_t kRechargeTimeStep = 1000;

    static void Describe(TypeInfo<RechargeableSource>& type);

    std::string_view GetTypeName() const override { return "BoardManagement.Components.RechargeableSource, GameLogic"; }

    bool IsActive() const override { return spawnCountRemaining > 0; }
    bool UsesEnergy() const override { return true; }
    bool NeedsContinuousDescriptionUpdate() const override { return true; }
    bool ShouldUseSharedCanvas() const override { return false; }

    void OnValidate() const override;
    /// The item takes the authored values; its remaining count when it has none of its own, or when the template is
    /// authored full.
    void FillTemplateParameters(ItemComponent& other) const override;
    void Initialize() override;
    void GetEventListeners(EventListenerCollection& listeners) override;
    void RemoveEventListeners(EventListenerCollection& listeners) override;
    void Dispose() override;
    /// The skip buttons of an empty source.
    void GetItemActions(std::vector<SlotAction>& actions) override;

    void Serialize(JsonWriter& writer) const override;
    void Deserialize(const JsonValue& object) override;

    /// A third of the recharge time: the length of one countdown.
    int64_t RechargeTimeMilliseconds() const { return GetRechargeTimeMilliseconds(1); }
    int64_t GetRechargeTimeMilliseconds(int thirds) const;
    /// The diamonds that skipping the rest of the countdown costs: one unit for each started divider of minutes.
    int64_t SkipCost() const;

    const Helpers::ItemInstanceOfflineCounter& Counter() const { return *m_Counter; }
    /// Starts the next third of the recharge when the remaining count has just fallen to where one begins.
    void CheckRecharge();
    /// Empties it at once, for developers. A countdown that is not running has no time left worth keeping, so the
    /// whole recharge lies ahead, as after the quickest of drains.
    void Deplete();

    /// Energy per spawn.
    float energyConsumption = 1;
    /// The capacity.
    int spawnCount = 20;
    /// Below 0 until the item is first initialised, which fills it.
    int spawnCountRemaining = -1;
    /// The time of a full recharge, in minutes.
    float rechargeTime = 5;

protected:
    void OnGetDescriptionText(GetDescriptionTextEvent& evt) override;

private:
    void OnClick(ClickEvent& evt);
    /// Whether the player can pay for a spawn, or need not.
    bool HasEnergy() const;
    /// Restarts the countdown with this much of it left.
    void RestartCountdown(int64_t remaining, bool showGraphic);
    void OnCountdownCompleted();
    void ResumeCountdown();

    void SkipForFree();
    void SkipForDiamonds(int64_t cost);
    void SkipForAd();
    /// Two completions: two thirds of the capacity.
    void Skip();

    std::shared_ptr<Helpers::ItemInstanceOfflineCounter> m_Counter =
        std::make_shared<Helpers::ItemInstanceOfflineCounter>();
    const GlobalSettings* m_GlobalSettings = nullptr;
};

}  // namespace BoardManagement::inline Components
