/*
 * Moves a drag to the nearest enabled handler above the target's node, or to none when there is no
 * other.
 */
#include "engine/ui/PointerEvent.h"

#include "engine/ui/PointerHandlers.h"

namespace Engine {

void PointerEvent::PassDragOn() {
    if (dragTarget) dragTarget = FindHandler<IDragHandler>(dragTarget.As<Component>()->Node().Parent());
}

}  // namespace Engine
