#pragma once

#include <string_view>

#include "board/components/OverlayLayer.h"
#include "events/records/DragEvents.h"
#include "events/records/PresentationEvents.h"
#include "items/components/ItemComponent.h"
#include "items/components/Roles.h"

namespace BoardManagement::inline Components {

/// Holds an item in place under a lock over its dimmed icon. It cannot be tapped into action, dragged or swapped with,
/// nor sold, thrown away or ordered; but it casts no vote on merges, so an equal item can be merged onto it, which
/// uncovers the hidden items around it.
class Locked final : public ItemComponent, public ILocked {
public:
    static constexpr std::string_view kSpritePath = "Sprites/Locked";
    static constexpr std::string_view kDescription = "Merge to reveal nearby items!";

    std::string_view GetTypeName() const override { return "BoardManagement.Components.Locked, GameLogic"; }
    bool CanBeTrashed() const override { return false; }
    bool CanBeSold() const override { return false; }
    bool IsOrderable() const override { return false; }

    void GetEventListeners(EventListenerCollection& listeners) override;
    void RemoveEventListeners(EventListenerCollection& listeners) override;
    void Dispose() override;

private:
    void OnUpdateGraphics(UpdateGraphicsEvent& evt);
    void OnClick(ClickEvent& evt) const { evt.result = EventResult::Canceled; }
    void OnBeginDrag(BeginDragEvent& evt) const { evt.CancelDrag(); }
    void OnMoveValidate(MoveValidateEvent& evt) const;
    void OnGetDescriptionText(GetDescriptionTextEvent& evt) const;

    /// Opaque, whatever tint a countdown left on the icon.
    void TintIcon(float brightness) const;

    OverlayLayer m_Lock;
};

}  // namespace BoardManagement::inline Components
