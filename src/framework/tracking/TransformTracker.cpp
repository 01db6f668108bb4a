#include "framework/tracking/TransformTracker.h"

#include <algorithm>

#include "engine/content/TypeInfo.h"
#include "engine/core/Time.h"

namespace OrrinCommon::inline Tracking {
namespace {

/// Not a number goes to the top of the range.
float ClampOrTop(float value, float low, float high) {
    return value != value ? high : std::clamp(value, low, high);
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

    Vec3 point = targetPosition;
    const float behind = glm::dot(forward, cameraPosition - point);
    if (behind >= -kNearestDepth) point += forward * behind;
    const Vec3 viewport = camera.WorldToViewportPoint(point);

    const float deltaTime = Time::DeltaTime();
    if (m_UseSmoothdamp) {
        m_Position = SmoothDamp(m_Position, viewport, m_Velocity, m_Smoothness, deltaTime);
    } else {
        m_Position += (viewport - m_Position) * Clamp01(deltaTime * m_Sharpness);
    }

    // The same number of pixels from each edge.
    const float marginX = m_Margin;
    const float marginY = m_Margin * m_ScreenSize.x / m_ScreenSize.y;
    m_Position.x = ClampOrTop(m_Position.x, marginX, 1 - marginX);
    m_Position.y = ClampOrTop(m_Position.y, marginY, 1 - marginY);
    m_Position.z = ClampOrTop(m_Position.z, marginX, 1 - marginX);

    m_T->SetPosition(Camera::ViewportToScreenPoint(m_Position) + m_ViewportOffset);
    const float scale = m_Target->LocalScale().x / glm::distance(cameraPosition, targetPosition);
    m_Rect->SetSize(Vec2(m_RectSize) * scale);
}

}  // namespace OrrinCommon::inline Tracking
