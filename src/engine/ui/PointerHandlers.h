#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "engine/ui/PointerEvent.h"

// What a behaviour implements to hear from the pointer. The pointer acts like a finger, so it is nowhere while no
// button is down, and one press runs:
//
//     enter, down, potential drag, [begin drag, {exit, enter, drag}...], up, [click], [end drag], exit
//
// Only enabled behaviours are chosen, but one that has had an enter, a down or a drag begin gets the call that closes
// it even if it was disabled in between. A handler may disable or destroy anything; what it throws is logged.

namespace Engine {

/// Heard on the node under the pointer and on all its ancestors.
class IPointerHoverHandler {
public:
    virtual ~IPointerHoverHandler() = default;
    virtual void OnPointerEnter(PointerEvent& event) = 0;
    virtual void OnPointerExit(PointerEvent& event) = 0;
};

/// Like all that follow, heard on the nearest node that has a handler, from the graphic that was hit upwards.
class IPointerPressHandler {
public:
    virtual ~IPointerPressHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
    /// Wherever the pointer lifts, or as soon as another node takes the press as a drag.
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

/// Heard once a press has been let go on the node it began on.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    /// A press and a release of any button on the same node.
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

/// Only the primary button drags.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnPotentialDrag(PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(PointerEvent& /*event*/) {}
    virtual void OnDrag(PointerEvent& event) = 0;
    /// What lies under the release position has been entered by now, and is left only afterwards.
    virtual void OnEndDrag(PointerEvent& /*event*/) {}
};

/// Heard while the pointer stands over the node, for the wheel.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    /// The mouse wheel; y is positive away from the player.
    virtual void OnScroll(Vec2 notches) = 0;
};

/// Decides where the graphics on and below its node can be hit.
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    /// False lets the pointer through to whatever lies behind.
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;
};

/// The component as a T if it is one and is an enabled behaviour on an active node; otherwise null.
template <class T>
T* CastIfEnabled(Component* component) {
    T* match = Cast<T>(component);
    const SceneBehaviour* behaviour = match ? Cast<SceneBehaviour>(component) : nullptr;
    return behaviour && behaviour->IsActiveAndEnabled() ? match : nullptr;
}

/// The first enabled T on `node` or on the nearest of its ancestors that has one.
template <class T>
Ref<T> FindHandler(Ref<SceneNode> node) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (T* handler = CastIfEnabled<T>(component.get())) return handler;
        }
    }
    return nullptr;
}

}  // namespace Engine
