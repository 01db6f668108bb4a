/*
 * Turns pointer positions and buttons into handler calls for one press at a time. Press raycasts,
 * sends the downs and picks a drag target; Move and Refresh keep the hover current and drive the
 * drag; Release and Cancel both finish in Lift, which sends ups, clicks, the end of the drag and
 * exits, in that order. The handlers share m_Event by reference, so what one changes in it, such
 * as the drag target or click eligibility, steers the later steps.
 */
#include "engine/ui/PointerTracker.h"

#include <algorithm>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Engine {
namespace {

template <class T>
Ref<SceneNode> NodeOf(Ref<T> component) {
    return component ? &component.template As<Component>()->Node() : nullptr;
}

template <class T>
bool IsEnabled(Ref<T> handler) {
    return CastIfEnabled<T>(handler.template As<Component>().Get()) != nullptr;
}

template <class T>
Ref<SceneNode> NearestNodeWith(Ref<SceneNode> from) {
    return NodeOf(FindHandler<T>(from));
}

template <class T, class Call>
void ForEachHandler(Ref<SceneNode> node, Call call) {
    // By index, because a handler may add components.
    for (size_t i = 0; node && i < node->Components().size(); ++i) {
        // The node is tested again before each index, since a call may have ended it.
        Component* component = node->Components()[i].get();
        T* handler = CastIfEnabled<T>(component);
        if (handler && !component->IsDoomed()) Guarded([&] { call(*handler); });
    }
}

}  // namespace

void PointerTracker::Press(Vec2 position, PointerButton button) {
    if (m_IsDown && button != PointerButton::Primary) return;
    // Has to come before m_Event is overwritten, because the handlers of the old press get their
    // exits and ups with the old event.
    Cancel();

    const Ref<Graphic> hit = GraphicRaycaster::TopmostAt(position);
    m_Event = {.position = position,
               .pressPosition = position,
               .button = button,
               .pressedGraphic = hit,
               .eligibleForClick = true};
    m_IsDown = true;
    m_DraggedTo = position;
    // Fixed at the press. Lift clicks only if the pointer is then over the same click node.
    m_ClickNode = NearestNodeWith<IPointerClickHandler>(NodeOf(hit));

    Hover(hit);
    ForEachHandler<IPointerPressHandler>(NearestNodeWith<IPointerPressHandler>(m_Hovered), [this](auto& handler) {
        // Listed before the call, so that an up is owed even if the down does not return normally.
        m_Pressed.emplace_back(handler);
        handler.OnPointerDown(m_Event);
    });
    if (button != PointerButton::Primary) return;
    m_Event.dragTarget = FindHandler<IDragHandler>(m_Hovered);
    OfferDrag();
}

void PointerTracker::Move(Vec2 position) {
    // The position is stored even with no button down, because Scroll raycasts from it.
    if (std::exchange(m_Event.position, position) == position || !m_IsDown) return;
    // m_DraggedTo stays put until a drag is delivered, so small moves add up: three of 6 pixels in
    // a line give lengths of 6, 12 and 18, and the third passes the threshold of 15. The first
    // OnDrag then gets all 18.
    m_Event.delta = position - m_DraggedTo;

    // Before the hover changes, so that what a quick first move enters already knows of the drag.
    const bool isFarEnough = !m_Event.useDragThreshold || glm::length(m_Event.delta) >= kDragThreshold;
    if (!m_IsDragging && isFarEnough) BeginDrag();
    Refresh();

    if (!m_IsDragging || !m_Event.dragTarget) return;
    m_DraggedTo = position;
    Guarded([this] { m_Event.dragTarget->OnDrag(m_Event); });
}

void PointerTracker::Release(Vec2 position, PointerButton button) {
    if (!m_IsDown || button != m_Event.button) return;
    Move(position);
    // Move returns early if the position is unchanged, yet the click in Lift needs to know what is
    // under the pointer now.
    Refresh();
    Lift();
}

void PointerTracker::Scroll(Vec2 notches) const {
    const Ref<SceneNode> hit = NodeOf(GraphicRaycaster::TopmostAt(m_Event.position));
    if (const auto handler = FindHandler<IScrollHandler>(hit)) Guarded([&] { handler->OnScroll(notches); });
}

void PointerTracker::Refresh() {
    if (!m_IsDown) return;
    if (m_IsDragging && m_Event.dragTarget && !IsEnabled(m_Event.dragTarget)) {
        // As with a cancelled press, nothing is dropped on.
        Hover(nullptr);
        EndDrag();
    }
    Hover(GraphicRaycaster::TopmostAt(m_Event.position));
}

void PointerTracker::Cancel() {
    if (!m_IsDown) return;
    Hover(nullptr);
    Lift();
}

bool PointerTracker::IsOverElement() const {
    // Holds for the rest of a frame in which Hover found a graphic, even after Lift has cleared
    // the hover.
    return m_LastFrameOverElement == Time::FrameCount();
}

void PointerTracker::Hover(Ref<Graphic> hit) {
    m_Hovered = NodeOf(hit);
    if (hit) m_LastFrameOverElement = Time::FrameCount();

    for (Ref<IPointerHoverHandler>& entered : m_Entered) {
        if (!entered || (m_Hovered && IsEnabled(entered) && m_Hovered->IsWithin(*NodeOf(entered)))) continue;
        // The slot is emptied before the call, so the exit is sent once, and the erase below drops
        // it.
        Guarded([&] { std::exchange(entered, nullptr)->OnPointerExit(m_Event); });
    }
    std::erase(m_Entered, nullptr);

    for (Ref<SceneNode> node = m_Hovered; node; node = node->Parent()) {
        ForEachHandler<IPointerHoverHandler>(node, [this](IPointerHoverHandler& handler) {
            if (std::ranges::find(m_Entered, Ref(&handler)) != m_Entered.end()) return;
            m_Entered.emplace_back(handler);
            handler.OnPointerEnter(m_Event);
        });
    }
}

void PointerTracker::OfferDrag() {
    // A handler may name another target in the event, which is then offered the drag in turn. The
    // loop ends when an offer leaves the target as it was, or leaves none.
    for (Ref<IDragHandler> offered; m_Event.dragTarget && m_Event.dragTarget != offered;) {
        offered = m_Event.dragTarget;
        Guarded([&] { offered->OnPotentialDrag(m_Event); });
    }
}

void PointerTracker::BeginDrag() {
    while (!m_IsDragging && IsEnabled(m_Event.dragTarget)) {
        const Ref<IDragHandler> asked = m_Event.dragTarget;
        Guarded([&] { asked->OnBeginDrag(m_Event); });
        // A target that is still in place after being asked has taken the drag. Otherwise its
        // successor gets the potential drag first, and is then asked to begin.
        m_IsDragging = m_Event.dragTarget == asked;
        if (!m_IsDragging) OfferDrag();
    }
    if (!m_IsDragging) return;

    const Ref<SceneNode> dragged = NodeOf(m_Event.dragTarget);
    if (m_ClickNode != dragged) m_Event.eligibleForClick = false;
    // The pressed handlers share one node, so the first speaks for all. If something else is
    // dragged they get their up now, and Lift finds the list empty.
    if (!m_Pressed.empty() && NodeOf(m_Pressed.front()) != dragged) SendUp();
}

void PointerTracker::EndDrag() {
    if (std::exchange(m_IsDragging, false) && m_Event.dragTarget) {
        Guarded([this] { m_Event.dragTarget->OnEndDrag(m_Event); });
    }
    m_Event.dragTarget = nullptr;
}

void PointerTracker::SendUp() {
    for (const Ref<IPointerPressHandler> pressed : m_Pressed) {
        if (pressed) Guarded([&] { pressed->OnPointerUp(m_Event); });
    }
    m_Pressed.clear();
}

void PointerTracker::Lift() {
    // Cleared first, so that a handler which calls Cancel or Refresh from here on finds no press
    // to act on.
    m_IsDown = false;
    SendUp();
    if (m_Event.eligibleForClick && NearestNodeWith<IPointerClickHandler>(m_Hovered) == m_ClickNode) {
        ForEachHandler<IPointerClickHandler>(m_ClickNode, [this](auto& handler) { handler.OnPointerClick(m_Event); });
    }
    EndDrag();
    Hover(nullptr);
}

}  // namespace Engine
