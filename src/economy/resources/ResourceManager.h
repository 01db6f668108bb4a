#pragma once

#include <any>
#include <cstdint>
#include <string_view>

#include "engine/animation/Tween.h"
#include "engine/text/Text.h"
#include "events/records/EconomyEvents.h"
#include "events/saving/SerializationContext.h"
#include "events/settings/GlobalSettings.h"
#include "framework/binding/Observers.h"
#include "framework/events/GameEvent.h"
#include "framework/variables/VariableKinds.h"

namespace ResourceManagement {

/// Keeps the player's gold, diamonds, energy and experience: it answers every earn and spend request, regenerates
/// energy on the game clock up to a cap, also for the time that the game was closed, and runs the energy timer on the
/// top bar.
///
/// Its listeners are registered once and never removed, so a run has exactly one.
class ResourceManager final : public SceneBehaviour {
public:
    static constexpr std::string_view kNextEnergyEarnTimeKey = "next_energy_earn_time";

    static void Describe(TypeInfo<ResourceManager>& type);

    /// The energy spent since the last level-up, which the level progression reports. Writing commits.
    int32_t SpentEnergySinceLastLevel() const;
    void SetSpentEnergySinceLastLevel(int32_t value) const;

    /// Throws `std::invalid_argument` for `None`.
    Ref<IntVariable> GetResourceVariable(ResourceType type) const;

private:
    void OnValidate() override;
    void OnCreate() override;
    void OnStart() override;

    void OnEarnResource(EarnResourceEvent& evt) const;
    void OnSpendResource(SpendResourceEvent& evt) const;
    void OnLevelUp(LevelProgression::LevelUpEvent& /*evt*/) const { SetSpentEnergySinceLastLevel(0); }
    void OnEarnInfiniteEnergy(EarnInfiniteEnergyEvent& evt) const;
    void OnDelayNextEnergyEarn(DelayNextEnergyEarnEvent& evt);
    void OnEnergyModified(int32_t energy);
    void OnDebugOptionsRequested(const std::any& /*args*/);
    void ShowAmountsMenu(Ref<IntVariable> variable);

    void StartRegeneration();
    void OnRegenerationTick(int64_t /*elapsed*/) { UpdateEarnEnergy(); }
    /// Credits the intervals that are due, stores the due time of the next one, and refreshes the timer.
    void TryEarnEnergy();
    /// Shows or hides the timer panel for the energy and the infinite energy, and keeps the countdown going.
    void UpdateEarnEnergy();
    void RefreshTimerText(int64_t now) const;
    /// Gives the energy label back to its observer, upright.
    void ShowEnergyBalance() const;
    void StoreNextEnergyEarnTime() const;

    bool IsInfiniteEnergyRunning() const;
    /// The regeneration interval in milliseconds, at least one.
    int64_t EnergyInterval() const;

    Ref<IntVariable> m_Gold;
    Ref<IntVariable> m_Diamond;
    Ref<IntVariable> m_Energy;
    Ref<IntVariable> m_Experience;
    Ref<GameEvent> m_DebugOptionsEventResources;
    Ref<Text> m_EnergyEarnTimeText;
    /// Has the `IntObserver` that shows the energy.
    Ref<Text> m_EnergyText;
    Ref<Transform> m_EnergyEarnTimerPanel;
    bool m_EnergyEarnTimerVisible = false;

    SerializationContext* m_SerializationContext = nullptr;
    const GlobalSettings* m_GlobalSettings = nullptr;
    Ref<IntObserver> m_EnergyObserver;
    /// In game time.
    int64_t m_NextEnergyEarnTime = 0;
    /// The balance last seen, against which a change counts as spent.
    int32_t m_OldEnergy = 0;
    /// In game time. Energy is free before it.
    Ref<LongVariable> m_InfiniteEnergyDeadline;
    Tween m_PanelTween;
};

}  // namespace ResourceManagement
