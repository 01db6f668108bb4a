#pragma once

#include <memory>
#include <set>
#include <string_view>

#include "board/components/OverlayLayer.h"
#include "events/records/PresentationEvents.h"
#include "items/components/ItemComponent.h"

namespace BoardManagement::inline Components {

/// Marks a board item that a current order can take, with a small checkmark, and colours its slot while the board can
/// complete such an order. The order queue adds it, fills it and takes it away; it votes on nothing and is never
/// saved, and the merge hint leaves its items alone.
class OrderCandidate final : public ItemComponent {
public:
    static constexpr std::string_view kSpritePath = "Sprites/checkmark_green";

    std::string_view GetTypeName() const override { return "BoardManagement.Components.OrderCandidate, GameLogic"; }
    bool CanBeSerialized() const override { return false; }
    /// Throws: the queue marks the items again after every restart.
    void Serialize(JsonWriter& writer) const override;

    void GetEventListeners(EventListenerCollection& listeners) override;
    void RemoveEventListeners(EventListenerCollection& listeners) override;
    void OnItemSlotChanged(Ref<BoardSlot> from, Ref<BoardSlot> to) override;
    void Dispose() override;

    /// Shows the slot's background in the colour of a ready order, or hides it in the default colour.
    void SetCompleted(bool completed);
    bool IsCompleted() const { return m_IsOrderCompleted; }
    Ref<GraphicLayer> Checkmark() const { return m_CheckmarkGraphic.Layer(); }

    // NOLINTBEGIN(readability-identifier-naming): the order queue's names for them.

    /// The orders that this item can serve, by identity.
    std::set<std::weak_ptr<Orders::Order>, std::owner_less<>> orders;
    /// On its way to an order's card, so never marked completed again.
    bool isSent = false;

    // NOLINTEND(readability-identifier-naming)

private:
    void OnUpdateGraphics(UpdateGraphicsEvent& evt);

    OverlayLayer m_CheckmarkGraphic;
    bool m_IsOrderCompleted = false;
};

}  // namespace BoardManagement::inline Components
