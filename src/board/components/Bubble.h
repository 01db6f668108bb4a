#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "board/components/OverlayLayer.h"
#include "board/helpers/ItemInstanceOfflineCounter.h"
#include "events/records/DragEvents.h"
#include "events/records/PresentationEvents.h"
#include "items/components/ItemComponent.h"

namespace BoardManagement::inline Components {

/// Holds a bonus copy of a merge's result in a bubble for a minute of game time. Bubbled, the item can neither be
/// merged nor sold; the info panel offers to pop the bubble for an ad or for diamonds, which leaves an ordinary item,
/// and a bubble that nobody pops takes its item with it.
///
/// The merge manager adds it at run time, so its votes come after those of the item's own components. It is never
/// saved: after a restart, or in any copy made from the item's record, the item is an ordinary one.
class Bubble final : public ItemComponent {
public:
    static constexpr int64_t kRechargeMilliseconds = 60'000;
    static constexpr int64_t kTickMilliseconds = 1000;
    /// Whether the player has popped the last bubble; while so, merges make no new ones.
    static constexpr std::string_view kBubbleBlowedKey = "bubble_blowed";

    std::string_view GetTypeName() const override { return "BoardManagement.Components.Bubble, GameLogic"; }
    bool CanBeSerialized() const override { return false; }
    bool NeedsContinuousDescriptionUpdate() const override { return true; }
    bool CanBeSold() const override { return false; }

    void GetEventListeners(EventListenerCollection& listeners) override;
    void RemoveEventListeners(EventListenerCollection& listeners) override;
    void Initialize() override;
    void Dispose() override;
    void GetItemActions(std::vector<SlotAction>& actions) override;

    const Helpers::ItemInstanceOfflineCounter& Counter() const { return *m_Counter; }
    Ref<GraphicLayer> BubbleGraphic() const { return m_BubbleGraphic.Layer(); }

private:
    void OnUpdateGraphics(UpdateGraphicsEvent& evt);
    void OnMerge(MergeEvent& evt) const;
    void OnGetDescriptionText(GetDescriptionTextEvent& evt) const;

    void OnExpired();
    /// Frees the item, which stays on its slot.
    void Pop();
    void PopForAd();
    void PopForDiamonds(int price);
    /// Takes the bubble off the item, which then draws itself again without it.
    void RemoveSelf();

    OverlayLayer m_BubbleGraphic;
    std::shared_ptr<Helpers::ItemInstanceOfflineCounter> m_Counter =
        std::make_shared<Helpers::ItemInstanceOfflineCounter>();
};

}  // namespace BoardManagement::inline Components
