#pragma once

#include "engine/core/Math.h"
#include "framework/Framework.h"
#include "framework/input/InputScaleMode.h"

namespace OrrinCommon::inline TouchInput {

/// Tells swipes of the primary pointer along one direction. Its owner calls `Update` once a frame.
///
/// Mind the sign: a swipe along the direction gives -1, against it +1, the opposite of `KInput::GetSwipe`.
class SwipeInput {
public:
    /// A swipe is a travel of the screen's side over `sensitivity` pixels.
    explicit SwipeInput(float sensitivity) : m_Sensitivity(sensitivity) {}

    /// Not normalised, so its length scales the travel.
    const Vec3& Direction() const { return m_Direction; }
    void SetDirection(const Vec3& direction) { m_Direction = direction; }
    float Sensitivity() const { return m_Sensitivity; }
    void SetSensitivity(float sensitivity) { m_Sensitivity = sensitivity; }
    InputScaleMode GetInputScaleMode() const { return m_InputScaleMode; }
    void SetInputScaleMode(InputScaleMode mode) { m_InputScaleMode = mode; }
    /// Whether a press reports one swipe at most. Without it, each swipe starts the next from where it was reported,
    /// so that a long movement reports one for every threshold travelled.
    bool RequireRelease() const { return m_RequireRelease; }
    void SetRequireRelease(bool require) { m_RequireRelease = require; }

    /// -1, +1, or 0 when there is no swipe in this frame.
    int Update();

private:
    Vec3 m_Direction{1, 0, 0};
    float m_Sensitivity;
    InputScaleMode m_InputScaleMode = InputScaleMode::SensitivityPerWidth;
    bool m_RequireRelease = true;
    bool m_CanSwipe = false;
    Vec3 m_MouseAnchor{0};
};

}  // namespace OrrinCommon::inline TouchInput
