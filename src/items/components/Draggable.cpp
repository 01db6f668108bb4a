/*
 * Answers an item's drag votes through its listener table, where a begun drag succeeds unless it
 * has been canceled and a move validation passes outright.
 */
#include "items/components/Draggable.h"

namespace BoardManagement::inline Components {

void Draggable::GetEventListeners(EventListenerCollection& listeners) {
    listeners.AddListener(Bind<&Draggable::OnBeginDrag>(this));
    listeners.AddListener(Bind<&Draggable::OnMoveValidate>(this));
}

void Draggable::RemoveEventListeners(EventListenerCollection& listeners) {
    listeners.RemoveListener(Bind<&Draggable::OnBeginDrag>(this));
    listeners.RemoveListener(Bind<&Draggable::OnMoveValidate>(this));
}

void Draggable::OnBeginDrag(BeginDragEvent& evt) const {
    if (evt.result != EventResult::Canceled) evt.result = EventResult::Success;
}

void Draggable::OnMoveValidate(MoveValidateEvent& evt) const {
    // Unlike the drag vote, this overwrites any result that an earlier listener left.
    evt.result = EventResult::Success;
}

}  // namespace BoardManagement::inline Components
