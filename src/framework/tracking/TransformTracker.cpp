#include "framework/tracking/TransformTracker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/content/TypeInfo.h"
#include "engine/core/Time.h"

namespace OrrinCommon::inline Tracking {
namespace {

/// Not a number goes to the top of the range. Margins so wide that the range is empty give its top too.
float ClampOrTop(float value, float low, float high) {
    return value != value ? high : std::min(std::max(value, low), high);
}

/// Where a point of a perspective camera's own plane lies in the view, along one axis across it: beyond the edge on its
/// own side, or nowhere when it is straight ahead.
float BeyondTheEdge(float across) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    if (across == 0) return std::numeric_limits<float>::quiet_NaN();
    return across > 0 ? kInfinity : -kInfinity;
}

}  // namespace

void TransformTracker::Describe(TypeInfo<TransformTracker>& type) {
    type.Field("target", &TransformTracker::m_Target);
    type.Field("useSmoothdamp", &TransformTracker::m_UseSmoothdamp);
    type.Field("sharpness", &TransformTracker::m_Sharpness);
    type.Field("smoothness", &TransformTracker::m_Smoothness);
    type.Field("margin", &TransformTracker::m_Margin);
    type.Field("viewportOffset", &TransformTracker::m_ViewportOffset);
}

void TransformTracker::OnStart() {
    m_ScreenSize = Screen::Size();
    m_Cam = Camera::Main();
    m_T = &GetTransform();
    m_Rect = &GetTransform();
    m_RectSize = Vec3(m_Rect->Size(), 0);
    m_Position = Camera::ScreenToViewportPoint(m_T->Position());
}

void TransformTracker::OnUpdate() {
    const Camera& camera = *m_Cam;
    const Vec3 cameraPosition = camera.GetTransform().Position();
    const Vec3 forward = camera.Forward();
    const Vec3 targetPosition = m_Target->Position();

    // The same number of pixels from each edge.
    const Vec3 low(m_Margin, m_Margin * m_ScreenSize.x / m_ScreenSize.y, m_Margin);
    const Vec3 high = Vec3(1) - low;

    Vec3 point = targetPosition;
    const float behind = glm::dot(forward, cameraPosition - point);
    const bool inCameraPlane = behind >= -kNearestDepth;
    if (inCameraPlane) point += forward * behind;
    Vec3 viewport = camera.WorldToViewportPoint(point);
    if (inCameraPlane && !camera.Orthographic()) {
        // Projected as it is, rounding may leave the point just behind the camera, which mirrors it to the other side.
        const Vec3 across = glm::inverse(camera.GetTransform().Rotation()) * (point - cameraPosition);
        viewport = {BeyondTheEdge(across.x), BeyondTheEdge(across.y), 0};
    }
    // A perspective camera has no place in its view for a point of its own plane. Such a point is taken to the edge on
    // its own side, or to the top straight ahead, so that the spring stays finite and brings the element back.
    for (int axis = 0; axis < 3; ++axis) {
        if (!std::isfinite(viewport[axis])) viewport[axis] = ClampOrTop(viewport[axis], low[axis], high[axis]);
    }

    const float deltaTime = Time::DeltaTime();
    if (m_UseSmoothdamp) {
        m_Position = SmoothDamp(m_Position, viewport, m_Velocity, m_Smoothness, deltaTime);
    } else {
        m_Position += (viewport - m_Position) * Clamp01(deltaTime * m_Sharpness);
    }
    for (int axis = 0; axis < 3; ++axis) m_Position[axis] = ClampOrTop(m_Position[axis], low[axis], high[axis]);

    m_T->SetPosition(Camera::ViewportToScreenPoint(m_Position) + m_ViewportOffset);
    const float scale = m_Target->LocalScale().x / glm::distance(cameraPosition, targetPosition);
    m_Rect->SetSize(Vec2(m_RectSize) * scale);
}

}  // namespace OrrinCommon::inline Tracking
