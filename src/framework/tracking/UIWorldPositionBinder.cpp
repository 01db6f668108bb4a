/*
 * Moves its node a share of the remaining way, each frame, towards the screen point of a world
 * target, reading the node's current position afresh instead of keeping state.
 */
#include "framework/tracking/UIWorldPositionBinder.h"

#include "engine/content/TypeInfo.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"

namespace OrrinCommon::inline Tracking {

void UIWorldPositionBinder::Describe(TypeInfo<UIWorldPositionBinder>& type) {
    type.Field("targetWorldTransform", &UIWorldPositionBinder::m_TargetWorldTransform);
    type.Field("sharpness", &UIWorldPositionBinder::m_Sharpness);
}

void UIWorldPositionBinder::OnUpdate() {
    const Vec3 onScreen = Camera::Main()->WorldToScreenPoint(m_TargetWorldTransform->Position());
    Transform& transform = GetTransform();
    const Vec3 position = transform.Position();
    // At 60 frames a second, a sharpness of 15 gives a share of 0.25. The clamp lets a long frame
    // land on the target at most, not overshoot it.
    transform.SetPosition(position + (onScreen - position) * Clamp01(Time::DeltaTime() * m_Sharpness));
}

}  // namespace OrrinCommon::inline Tracking
