/*
 * Turns gestures into input events and plays the frames in which the game handles them. Hold and
 * Drag are built from Press, Move and Release; Press refuses a finger that is already down, and
 * Release one that is not.
 */
#include "playtest/Gestures.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/input/Input.h"
#include "playtest/Session.h"

namespace Playtest {

using namespace Engine;

void Gestures::Press(Vec2 at) {
    if (Input::IsHeld()) throw std::runtime_error("the finger is already down");
    Input::Post(PointerMoved{at});
    Play(PointerPressed{at});
}

void Gestures::Move(Vec2 to, double seconds) {
    const Vec2 from = Input::PointerPosition();
    // At least one frame, so a move of 0 seconds still arrives. At 60 frames a second, 0.25
    // seconds gives 15 moves, the last with a fraction of exactly 1.
    const int frames = std::max(Session::FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        Play(PointerMoved{glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames))});
    }
    m_Session.Step();
}

void Gestures::Release() {
    if (!Input::IsHeld()) throw std::runtime_error("the finger is not down");
    Play(PointerReleased{Input::PointerPosition()});
}

void Gestures::Hold(Vec2 at, double seconds) {
    Press(at);
    m_Session.Wait(seconds);
    Release();
}

void Gestures::Drag(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    Move(to, seconds);
    Release();
}

void Gestures::Wheel(Vec2 at, float notches) {
    // Only posted, so the pointer's move and the wheel's turn share one frame.
    Input::Post(PointerMoved{at});
    Play(WheelTurned{{0, notches}});
}

void Gestures::Type(std::string text) {
    Play(TextTyped{std::move(text)});
}

void Gestures::Strike(Key key) {
    Play(KeyPressed{key});
}

void Gestures::Play(InputEvent event) {
    Input::Post(std::move(event));
    m_Session.Step();
}

}  // namespace Playtest
