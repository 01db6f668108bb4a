#pragma once

#include <cstdint>
#include <memory>

#include "board/helpers/ItemInstanceOfflineCounter.h"
#include "board/sources/Source.h"

namespace BoardManagement::inline Components {

/// A chest that opens on a countdown of game time, from the info panel, and then spawns an item for free on every tap
/// until it is empty and gone. Closed, it merges like any item of its chain; opening or open, it merges with nothing.
/// The opening can be skipped, for free the first time and for a rewarded ad after that.
///
/// Its state, its countdown and its count are saved with the item.
class ChestSource final : public Source {
public:
    /// The values are saved.
    enum class CountdownState { NotStarted = 0, Started = 4, Completed = 5 };

    /// Milliseconds between the countdown's ticks.
    static constexpr int64_t kRechargeTimeStep = 1000;

    static void Describe(TypeInfo<ChestSource>& type);

    std::string_view GetTypeName() const override { return "BoardManagement.Components.ChestSource, GameLogic"; }

    bool IsActive() const override { return m_CountdownState == CountdownState::Completed; }
    bool UsesEnergy() const override { return false; }
    bool CanBeSold() const override { return false; }
    bool NeedsContinuousDescriptionUpdate() const override { return true; }

    void OnValidate() const override;
    void Initialize() override;
    void GetEventListeners(EventListenerCollection& listeners) override;
    void RemoveEventListeners(EventListenerCollection& listeners) override;
    void Dispose() override;
    /// "OPEN" while closed, "SKIP" while opening.
    void GetItemActions(std::vector<SlotAction>& actions) override;

    void Serialize(JsonWriter& writer) const override;
    void Deserialize(const JsonValue& object) override;

    int64_t OpenTimeMilliseconds() const;
    CountdownState State() const { return m_CountdownState; }
    const Helpers::ItemInstanceOfflineCounter& Counter() const { return *m_Counter; }

    /// Starts the opening countdown of a closed chest.
    void Open();
    /// Opens an opening chest at once: for free the first time, for an ad after that.
    void Skip();

    /// The opening time, in minutes.
    float OpenTime = 10;
    /// Spawns left.
    int spawnCount = 20;

protected:
    void OnGetDescriptionText(GetDescriptionTextEvent& evt) override;
    void OnNoItemToBeSpawned() override;

private:
    void OnClick(ClickEvent& evt);
    void OnMerge(MergeEvent& evt) const;
    void OnOpeningCompleted();
    void ResumeCountdown();
    /// After a skip: the countdown ends now and the chest is open.
    void CompleteOpening();

    CountdownState m_CountdownState = CountdownState::NotStarted;
    std::shared_ptr<Helpers::ItemInstanceOfflineCounter> m_Counter =
        std::make_shared<Helpers::ItemInstanceOfflineCounter>();
};

}  // namespace BoardManagement::inline Components
