/*
 * Follows one press at a time: the press sets an anchor, a held pointer is measured against it,
 * and a release ends the chance to swipe.
 */
#include "framework/input/SwipeInput.h"

#include <cmath>

#include "engine/device/Screen.h"
#include "engine/input/Input.h"

namespace OrrinCommon::inline TouchInput {

int SwipeInput::Update() {
    const Vec3 pointer{Engine::Input::PointerPosition(), 0};
    if (Engine::Input::WasPressed()) {
        m_MouseAnchor = pointer;
        m_CanSwipe = true;
        return 0;
    }
    if (Engine::Input::WasReleased()) {
        m_CanSwipe = false;
        return 0;
    }
    if (!Engine::Input::IsHeld() || !m_CanSwipe) return 0;

    const float travel = glm::dot(pointer - m_MouseAnchor, m_Direction);
    const int side = m_InputScaleMode == InputScaleMode::SensitivityPerHeight ? Screen::Height() : Screen::Width();
    // A side of 1000 pixels and a sensitivity of 5 need 200 pixels. The negated comparison also
    // turns a NaN travel into no swipe.
    if (!(std::abs(travel) >= static_cast<float>(side) / m_Sensitivity)) return 0;
    m_MouseAnchor = pointer;
    m_CanSwipe = !m_RequireRelease;
    return travel < 0 ? 1 : -1;
}

}  // namespace OrrinCommon::inline TouchInput
