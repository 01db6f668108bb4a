#pragma once

#include <string>

#include "engine/input/InputEvent.h"

namespace Playtest {

class Session;

/// A player's hand. Each gesture posts the events that a window would, over the frames that it would take, and ends
/// with a frame in which the game has seen all of it.
class Gestures {
public:
    static constexpr double kTapSeconds = 0.05;
    static constexpr double kMoveSeconds = 0.25;

    explicit Gestures(Session& session) : m_Session(session) {}

    void Press(Engine::Vec2 at);
    /// Moves in a straight line and comes to rest for a frame.
    void Move(Engine::Vec2 to, double seconds);
    void Release();

    void Hold(Engine::Vec2 at, double seconds);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, double seconds);
    void Wheel(Engine::Vec2 at, float notches);

    void Type(std::string text);
    void Strike(Engine::Key key);

private:
    void Play(Engine::InputEvent event);

    Session& m_Session;
};

}  // namespace Playtest
