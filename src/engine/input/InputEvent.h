#pragma once

#include <string>
#include <variant>

#include "engine/core/Math.h"

namespace Engine {

enum class PointerButton { Primary, Secondary, Middle };

/// The keys that a text field understands.
enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

/// Positions are pixels of the virtual screen.
struct PointerMoved {
    Vec2 position;
};

struct PointerPressed {
    Vec2 position;
    PointerButton button = PointerButton::Primary;
};

struct PointerReleased {
    Vec2 position;
    PointerButton button = PointerButton::Primary;
};

/// In notches; y is positive away from the player.
struct WheelTurned {
    Vec2 notches;
};

struct TextTyped {
    std::string text;
};

struct KeyPressed {
    Key key;
};

/// One thing that the player did. The window and the playtest tool both speak to the game in these.
using InputEvent = std::variant<PointerMoved, PointerPressed, PointerReleased, WheelTurned, TextTyped, KeyPressed>;

}  // namespace Engine
