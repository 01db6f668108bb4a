/*
 * Copies the engine's pointer flags into the state of KInput, then shifts the position history by
 * one sample and derives the delta from it.
 */
#include "framework/input/KInputModule.h"

#include "engine/input/Input.h"
#include "framework/input/KInput.h"

namespace OrrinCommon::inline TouchInput {

void KInputModule::OnUpdate() {
    KInput::State& state = KInput::Get();
    state.mouseDown = Engine::Input::WasPressed();
    state.mouseUp = Engine::Input::WasReleased();
    state.mouseHold = Engine::Input::IsHeld();

    const Vec3 pointer = KInput::MousePosition();
    if (state.mouseDown) {
        m_MousePosition = state.mousePreviousPosition = state.mouseDownPosition = pointer;
        state.canSwipe = true;
    } else {
        // The old sample has to move to the previous position before the next line overwrites it.
        state.mousePreviousPosition = m_MousePosition;
        m_MousePosition = pointer;
    }
    state.mouseDelta = m_MousePosition - state.mousePreviousPosition;
}

}  // namespace OrrinCommon::inline TouchInput
