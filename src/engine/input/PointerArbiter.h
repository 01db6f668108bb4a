#pragma once

#include <cstdint>
#include <optional>

#include "engine/input/InputEvent.h"

namespace Engine {

/// Makes the one pointer that the game follows out of the mouse and any number of fingers, and posts it to `Input`.
/// Every press that it posts gets its release.
class PointerArbiter {
public:
    /// What presses: a finger, by its number, or the mouse.
    struct Contact {
        std::optional<int64_t> finger;
        PointerButton button = PointerButton::Primary;

        friend bool operator==(const Contact&, const Contact&) = default;
    };

    void Press(const Contact& contact, Vec2 position);
    void Move(std::optional<int64_t> finger, Vec2 position);
    void Release(const Contact& contact, Vec2 position);
    /// Ends the press, if there is one, where the pointer last was.
    void LetGo();

private:
    std::optional<Contact> m_Held;
    Vec2 m_Position{0};
};

}  // namespace Engine
