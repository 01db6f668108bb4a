#pragma once

#include "engine/core/Math.h"
#include "framework/Framework.h"
#include "framework/input/InputScaleMode.h"

namespace OrrinCommon::inline TouchInput {

/// Measures how far the primary pointer is dragged from one frame to the next. Its owner calls `Update` once a frame.
class DragInput {
public:
    float Sensitivity() const { return m_Sensitivity; }
    void SetSensitivity(float sensitivity) { m_Sensitivity = sensitivity; }
    InputScaleMode GetInputScaleMode() const { return m_InputScaleMode; }
    void SetInputScaleMode(InputScaleMode mode) { m_InputScaleMode = mode; }

    void Update();
    /// The movement of the last update along the axis, which it normalises, as a share of the screen's side times the
    /// sensitivity. 0 in the frame of a press and while the pointer is not held.
    float GetAxis(const Vec3& axis) const;
    /// The movement of the last update, in pixels.
    Vec3 MouseDelta() const { return m_CurrentMousePos - m_LastMousePos; }
    /// Forgets any movement, as if the pointer had been still.
    void Reset();

private:
    float m_Sensitivity = 10;
    InputScaleMode m_InputScaleMode = InputScaleMode::SensitivityPerWidth;
    Vec3 m_LastMousePos{0};
    Vec3 m_CurrentMousePos{0};
};

}  // namespace OrrinCommon::inline TouchInput
