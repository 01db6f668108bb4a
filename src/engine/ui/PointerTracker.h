#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/PointerHandlers.h"

namespace Engine {

/// Follows the pointer through one press at a time, and turns what it does into the calls of the pointer handlers.
class PointerTracker {
public:
    /// In pixels of the screen, about a millimetre on a phone.
    static constexpr float kDragThreshold = 15;

    /// A press of the primary button cancels one that is under way; one of another button is ignored then.
    void Press(Vec2 position, PointerButton button);
    void Move(Vec2 position);
    void Release(Vec2 position, PointerButton button);
    void Scroll(Vec2 notches) const;

    /// Catches up with what has moved, appeared or gone under a pointer that rests.
    void Refresh();
    /// Ends the press as if the pointer had lifted away from everything: nothing is clicked or dropped on.
    void Cancel();

    bool IsOverElement() const;

private:
    /// Makes the node of `hit` and its ancestors the ones that are entered.
    void Hover(Ref<Graphic> hit);
    void OfferDrag();
    void BeginDrag();
    void EndDrag();
    void SendUp();
    void Lift();

    PointerEvent m_Event;
    bool m_IsDown = false;
    bool m_IsDragging = false;
    /// Where `delta` is measured from.
    Vec2 m_DraggedTo{0};
    Ref<SceneNode> m_Hovered;
    Ref<SceneNode> m_ClickNode;
    int64_t m_LastFrameOverElement = -1;

    /// Those who are owed an exit, and an up.
    std::vector<Ref<IPointerHoverHandler>> m_Entered;
    std::vector<Ref<IPointerPressHandler>> m_Pressed;
};

}  // namespace Engine
