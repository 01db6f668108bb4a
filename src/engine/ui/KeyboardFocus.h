#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/input/InputEvent.h"

namespace Engine {

/// A behaviour that can take the keyboard.
class IKeyboardHandler {
public:
    virtual ~IKeyboardHandler() = default;
    virtual void OnTextTyped(std::string_view text) = 0;
    virtual void OnKeyPressed(Key key) = 0;
    virtual void OnFocusLost() = 0;
};

/// Who hears the keyboard. The holder loses it to a press outside its node, and when it is disabled or hidden.
class KeyboardFocus {
public:
    static Ref<IKeyboardHandler> Holder();
    /// The previous holder is told, unless it is the same.
    static void Give(Ref<IKeyboardHandler> handler);
    static void Clear() { Give(nullptr); }

    /// Whether the device should offer its keyboard.
    static bool IsTextInputWanted() { return static_cast<bool>(Holder()); }
};

}  // namespace Engine
