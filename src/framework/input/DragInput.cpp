/*
 * Keeps the pointer positions of the two latest updates, whose difference is the drag that GetAxis
 * projects and scales.
 */
#include "framework/input/DragInput.h"

#include "engine/device/Screen.h"
#include "engine/input/Input.h"

namespace OrrinCommon::inline TouchInput {
namespace {

Vec3 Pointer() {
    return {Engine::Input::PointerPosition(), 0};
}

}  // namespace

void DragInput::Update() {
    if (Engine::Input::WasPressed()) {
        m_LastMousePos = m_CurrentMousePos = Pointer();
    } else if (Engine::Input::IsHeld()) {
        m_LastMousePos = m_CurrentMousePos;
        m_CurrentMousePos = Pointer();
    } else {
        // Copying one position over the other makes the delta zero once the pointer is let go.
        m_CurrentMousePos = m_LastMousePos;
    }
}

float DragInput::GetAxis(const Vec3& axis) const {
    const int side = m_InputScaleMode == InputScaleMode::SensitivityPerHeight ? Screen::Height() : Screen::Width();
    // With a sensitivity of 10 and a side of 1000 pixels, 50 pixels along the axis give 0.5.
    return glm::dot(MouseDelta(), Normalized(axis)) * m_Sensitivity / static_cast<float>(side);
}

void DragInput::Reset() {
    m_LastMousePos = m_CurrentMousePos = Pointer();
}

}  // namespace OrrinCommon::inline TouchInput
