#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/helpers/ItemInstanceOfflineCounter.h"
#include "board/sources/Source.h"
#include "engine/animation/Tween.h"
#include "events/records/BoardEvents.h"
#include "events/records/ItemEvents.h"

namespace BoardManagement::inline Components {

/// A producer that needs neither taps nor energy: on the main board it drops its next item into each empty cell beside
/// it until its capacity is used up, and a countdown of game time then fills it again. While it holds items and has no
/// empty neighbour it shakes. The countdown can be skipped for diamonds or a rewarded ad.
///
/// Its remaining capacity and its countdown are saved with the item.
class AutoDrop final : public Source {
public:
    /// Milliseconds between the countdown's ticks.
    static constexpr int64_t kRechargeTimeStep = 1000;
    /// The neighbours are counted on a board of this shape, whatever the board's own.
    static constexpr int kBoardWidth = 7;
    static constexpr int kBoardHeight = 9;

    static void Describe(TypeInfo<AutoDrop>& type);

    std::string_view GetTypeName() const override { return "BoardManagement.Components.AutoDrop, GameLogic"; }

    bool IsActive() const override { return currentCapacity > 0; }
    bool UsesEnergy() const override { return false; }
    bool CanBeSold() const override { return false; }
    bool NeedsContinuousDescriptionUpdate() const override { return true; }

    void OnValidate() const override;
    /// The item takes the authored capacity and cooldown, and is filled when it has no count of its own or more than
    /// the capacity.
    void FillTemplateParameters(ItemComponent& other) const override;
    void Initialize() override;
    void Dispose() override;
    void OnItemSlotChanged(Ref<BoardSlot> from, Ref<BoardSlot> to) override;
    /// The skip buttons of an empty dropper.
    void GetItemActions(std::vector<SlotAction>& actions) override;

    void Serialize(JsonWriter& writer) const override;
    void Deserialize(const JsonValue& object) override;

    int64_t RechargeTimeMilliseconds() const;
    /// The diamonds that skipping the rest of the cooldown costs.
    int64_t SkipCost() const;
    const Helpers::ItemInstanceOfflineCounter& Counter() const { return *m_Counter; }
    /// Whether it shakes for want of an empty neighbour.
    bool IsShaking() const { return m_ShakeTweener.IsActive(); }

    /// Drops into the empty neighbours while it holds items, and shakes when some are left over.
    void TrySpawn();

    /// Items per filling.
    int capacity = 0;
    /// The cooldown, in minutes.
    float cooldownTime = 2;
    /// Items left; below 0 until the item is first initialised, which fills it.
    int currentCapacity = -1;

protected:
    void OnGetDescriptionText(GetDescriptionTextEvent& evt) override;

private:
    void OnDestroyInstance(DestroyInstanceEvent& evt);
    void OnBoardModified(BoardModifiedEvent& evt);
    /// An attempt a few frames from now, once what changed the board has finished.
    void TrySpawnLater(int frames);
    void Spawn(Ref<BoardSlot> slot);
    void StartCooldown();
    void StopShaking();
    void OnRefill();
    void ResumeCountdown();
    void SkipForDiamonds(int64_t cost);
    void SkipForAd();
    void Skip();

    std::shared_ptr<Helpers::ItemInstanceOfflineCounter> m_Counter =
        std::make_shared<Helpers::ItemInstanceOfflineCounter>();
    /// The board's slots, as the grid gave them.
    std::vector<Ref<BoardSlot>> m_Slots;
    bool m_ListeningForBoardModifications = false;
    Tween m_ShakeTweener;
};

}  // namespace BoardManagement::inline Components
