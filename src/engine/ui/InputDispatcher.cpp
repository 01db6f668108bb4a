/*
 * Routes the frame's input events while a dispatcher is enabled: pointer events go to the
 * PointerTracker, text and keys to the holder of the keyboard focus. The list of enabled
 * dispatchers, the tracker and the focus live in the Runtime and not in a dispatcher, so they
 * carry on when one takes over from another.
 */
#include "engine/ui/InputDispatcher.h"

#include <variant>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/PointerTracker.h"

namespace Engine {
namespace {

// Kept in the order of enabling, so the front is the current one; one that is enabled again goes
// to the back.
struct Dispatchers {
    std::vector<Ref<InputDispatcher>> enabled;
};

/// The holder of the focus, once it has been taken from one that the player can no longer see.
Ref<IKeyboardHandler> CheckedFocus() {
    const Ref<SceneBehaviour> holder = KeyboardFocus::Holder().As<SceneBehaviour>();
    if (holder && !(holder->IsActiveAndEnabled() && Canvas::Shows(holder->Node()))) KeyboardFocus::Clear();
    // Read afresh, since Clear may have emptied it, and OnFocusLost may have given the focus to
    // another.
    return KeyboardFocus::Holder();
}

/// Takes each kind of event to where it belongs.
struct Router {
    PointerTracker& pointer;

    void operator()(const PointerMoved& move) const { pointer.Move(move.position); }
    void operator()(const PointerReleased& release) const { pointer.Release(release.position, release.button); }
    void operator()(const WheelTurned& wheel) const { pointer.Scroll(wheel.notches); }

    void operator()(const PointerPressed& press) const {
        if (const Ref<Component> holder = KeyboardFocus::Holder().As<Component>()) {
            const Ref<Graphic> hit = GraphicRaycaster::TopmostAt(press.position);
            // Must come before the press is delivered: a handler that takes the focus during the
            // press would otherwise lose it at once. A press on the holder's node or below it
            // keeps the focus.
            if (!hit || !hit->Node().IsWithin(holder->Node())) KeyboardFocus::Clear();
        }
        pointer.Press(press.position, press.button);
    }

    void operator()(const TextTyped& typed) const {
        if (const Ref<IKeyboardHandler> holder = CheckedFocus()) Guarded([&] { holder->OnTextTyped(typed.text); });
    }

    void operator()(const KeyPressed& pressed) const {
        if (const Ref<IKeyboardHandler> holder = CheckedFocus()) Guarded([&] { holder->OnKeyPressed(pressed.key); });
    }
};

}  // namespace

Ref<InputDispatcher> InputDispatcher::Current() {
    const auto& enabled = Runtime::Get<Dispatchers>().enabled;
    return enabled.empty() ? nullptr : enabled.front();
}

void InputDispatcher::Dispatch() {
    auto& pointer = Runtime::Get<PointerTracker>();
    for (const InputEvent& event : Input::Events()) {
        // Asked again for each event, because a handler may disable the last dispatcher halfway
        // through; the remaining events are then dropped.
        if (Current()) std::visit(Router{pointer}, event);
    }

    if (Current()) {
        pointer.Refresh();
        // Takes the focus from a holder that was hidden or disabled even in a frame without any
        // key events.
        CheckedFocus();
    } else {
        // With no dispatcher left, neither a press in progress nor the focus is carried over to
        // the next one that is enabled.
        pointer.Cancel();
        KeyboardFocus::Clear();
    }
}

bool InputDispatcher::IsPointerOverElement() {
    return Runtime::Get<PointerTracker>().IsOverElement();
}

void InputDispatcher::OnEnable() {
    Runtime::Get<Dispatchers>().enabled.emplace_back(this);
}

void InputDispatcher::OnDisable() {
    std::erase(Runtime::Get<Dispatchers>().enabled, Ref(this));
}

}  // namespace Engine
