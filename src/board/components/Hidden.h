#pragma once

#include <string_view>

#include "board/components/OverlayLayer.h"
#include "events/records/DragEvents.h"
#include "events/records/PresentationEvents.h"
#include "items/components/ItemComponent.h"
#include "items/components/Roles.h"

namespace BoardManagement::inline Components {

/// Covers an item with a box. It cannot be tapped into action, dragged, swapped with or merged either way, nor sold,
/// thrown away or ordered, and nothing of it shows but the box and a hint. A merge onto a locked item next to it takes
/// the box away.
class Hidden final : public ItemComponent, public IHidden {
public:
    static constexpr std::string_view kSpritePath = "Sprites/box";
    static constexpr std::string_view kDescription = "Merge nearby items to reveal what's underneath!";

    std::string_view GetTypeName() const override { return "BoardManagement.Components.Hidden, GameLogic"; }
    bool CanBeTrashed() const override { return false; }
    bool CanBeSold() const override { return false; }
    bool IsOrderable() const override { return false; }

    void GetEventListeners(EventListenerCollection& listeners) override;
    void RemoveEventListeners(EventListenerCollection& listeners) override;
    void Dispose() override { m_Box.Remove(*this); }

    /// The box, which is also the item's picture in the info panel.
    Ref<Sprite> BoxSprite();

private:
    void OnUpdateGraphics(UpdateGraphicsEvent& evt);
    void OnClick(ClickEvent& evt) const { evt.result = EventResult::Canceled; }
    void OnBeginDrag(BeginDragEvent& evt) const { evt.CancelDrag(); }
    void OnMoveValidate(MoveValidateEvent& evt) const;
    void OnMerge(MergeEvent& evt) const;
    void OnGetDescriptionIcon(GetDescriptionIconEvent& evt);
    void OnGetDescriptionText(GetDescriptionTextEvent& evt) const;

    OverlayLayer m_Box;
    Ref<Sprite> m_HiddenSprite;
};

}  // namespace BoardManagement::inline Components
