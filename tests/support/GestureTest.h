#pragma once

#include <string>
#include <string_view>

#include "engine/input/InputEvent.h"
#include "support/EngineTest.h"

namespace Testing {

/// An engine test with a player's hand. Each gesture goes through the input queue and real hit testing, and plays the
/// frames that it takes.
class GestureTest : public EngineTest {
protected:
    /// A point of the screen, or the middle of a node that is given itself or by its path.
    struct Spot {
        Spot(float x, float y) : point(x, y) {}
        Spot(Engine::Vec2 screenPoint) : point(screenPoint) {}
        Spot(const Engine::SceneNode& node) : point(node.GetTransform().WorldBounds().Center()) {}
        Spot(const char* path) : Spot(Node(path)) {}
        Spot(const std::string& path) : Spot(Node(path)) {}

        Engine::Vec2 point;
    };

    using EngineTest::EngineTest;

    /// These take one frame each.
    void Press(Spot spot, Engine::PointerButton button = Engine::PointerButton::Primary);
    void MoveTo(Spot spot);
    void Release(Engine::PointerButton button = Engine::PointerButton::Primary);
    void TurnWheel(Spot spot, Engine::Vec2 notches);
    void TypeText(std::string_view text);
    void PressKey(Engine::Key key);

    void Tap(Spot spot, Engine::PointerButton button = Engine::PointerButton::Primary);
    /// Moves in a straight line, a step in each frame.
    void SlideTo(Spot spot, int frames = kSlideFrames);
    /// Presses, slides and releases at once, which flings a scroll view.
    void Drag(Spot from, Spot to, int frames = kSlideFrames);

private:
    static constexpr int kSlideFrames = 6;

    void Send(Engine::InputEvent event);
};

}  // namespace Testing
