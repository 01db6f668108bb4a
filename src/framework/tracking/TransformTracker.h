#pragma once

#include "engine/graphics/Camera.h"
#include "engine/scene/SceneBehaviour.h"
#include "framework/Framework.h"

namespace OrrinCommon::inline Tracking {

/// Keeps an element of a screen-covering canvas over a thing of the world that the main camera sees, smoothly, a margin
/// away from the edges of the screen, and as much smaller as the thing is farther away.
///
///     TransformTracker: {target: /Room/Counter/Cup, smoothness: 0.1, viewportOffset: [0, 80, 0]}
///
/// A thing behind the camera is followed from where it would be in the camera's own plane, so the element stays at
/// the nearest edge instead of jumping to the mirrored place. The camera and the screen's size are those of the first
/// frame.
class TransformTracker final : public SceneBehaviour {
public:
    /// Things less far than this in front of the camera are taken to be in its plane.
    static constexpr float kNearestDepth = 0.1F;

    static void Describe(TypeInfo<TransformTracker>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Transform> m_Target;
    bool m_UseSmoothdamp = true;
    float m_Sharpness = 20;
    float m_Smoothness = 0.2F;
    /// A fraction of the screen's width, kept from every edge.
    float m_Margin = 0.05F;
    Vec3 m_ViewportOffset{0};

    Ref<Transform> m_T;
    Ref<RectTransform> m_Rect;
    Vec3 m_Velocity{0};
    /// x and y across the view from 0 to 1, z the distance in front of the camera.
    Vec3 m_Position{0};
    Ref<Camera> m_Cam;
    Vec2 m_ScreenSize{0};
    /// The element's size for a target of scale 1 at a distance of 1.
    Vec3 m_RectSize{0};
};

}  // namespace OrrinCommon::inline Tracking
