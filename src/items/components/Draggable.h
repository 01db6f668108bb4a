#pragma once

#include "events/records/DragEvents.h"
#include "items/components/ItemComponent.h"

namespace BoardManagement::inline Components {

/// Lets the player drag an item, and lets another item take its place.
class Draggable final : public ItemComponent {
public:
    std::string_view GetTypeName() const override { return "BoardManagement.Components.Draggable, GameLogic"; }
    void GetEventListeners(EventListenerCollection& listeners) override;
    void RemoveEventListeners(EventListenerCollection& listeners) override;

private:
    void OnBeginDrag(BeginDragEvent& evt) const;
    void OnMoveValidate(MoveValidateEvent& evt) const;
};

}  // namespace BoardManagement::inline Components
