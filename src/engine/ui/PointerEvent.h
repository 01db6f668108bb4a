#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/InputEvent.h"

namespace Engine {

class Graphic;
class IDragHandler;

/// One press of the pointer, from going down to lifting. All its handlers see the same record, which is theirs for the
/// length of a call. Positions are pixels of the screen.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// The way since the last `OnDrag`, or since the press.
    Vec2 delta{0};
    PointerButton button = PointerButton::Primary;
    /// The topmost graphic at the press position.
    Ref<Graphic> pressedGraphic;

    /// Who gets the drag. A receiver clears it to refuse: then no drag and no drag end follow for this press.
    Ref<IDragHandler> dragTarget;
    /// Cleared when the drag goes to another node than the click would. On the same node the receiver decides.
    bool eligibleForClick = false;
    /// Whether a small movement still counts as standing still.
    bool useDragThreshold = true;

    /// From `OnPotentialDrag` or `OnBeginDrag`: leaves the drag to the next handler further up, if there is one.
    void PassDragOn();
};

}  // namespace Engine
