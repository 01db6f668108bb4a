/*
 * Keeps at most one contact in `m_Held` and posts only what that contact does, or the mouse's
 * moves while nothing is held.
 */
#include "engine/input/PointerArbiter.h"

#include "engine/input/Input.h"

namespace Engine {

void PointerArbiter::Press(const Contact& contact, Vec2 position) {
    const bool takesOver = contact.finger && Input::MultiTouchEnabled();
    // A contact that presses twice has lost its release on the way.
    if (m_Held && m_Held != contact && !takesOver) return;

    // Must come before `m_Position` changes, so that the old contact is released where it last
    // was.
    LetGo();
    m_Held = contact;
    m_Position = position;
    Input::Post(PointerPressed{position, contact.button});
}

void PointerArbiter::Move(std::optional<int64_t> finger, Vec2 position) {
    // With nothing held, only the mouse, which has no finger number, moves the pointer. A finger
    // that was ignored or replaced cannot drag it.
    const bool isFollowed = m_Held ? m_Held->finger == finger : !finger;
    if (!isFollowed) return;
    m_Position = position;
    Input::Post(PointerMoved{position});
}

void PointerArbiter::Release(const Contact& contact, Vec2 position) {
    if (m_Held != contact) return;
    m_Position = position;
    LetGo();
}

void PointerArbiter::LetGo() {
    if (m_Held) Input::Post(PointerReleased{m_Position, m_Held->button});
    m_Held.reset();
}

}  // namespace Engine
