#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/Framework.h"

namespace OrrinCommon::inline Tracking {

/// Eases an element of a screen-covering canvas towards where the main camera shows a thing of the world. Unlike
/// `TransformTracker`, it keeps no margin, knows nothing of what is behind the camera, and leaves the size alone.
///
///     UIWorldPositionBinder: {targetWorldTransform: /Room/Oven, sharpness: 10}
class UIWorldPositionBinder final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<UIWorldPositionBinder>& type);

private:
    void OnUpdate() override;

    Ref<Transform> m_TargetWorldTransform;
    /// The share of the way that it goes in a second, roughly, while that is small.
    float m_Sharpness = 15;
};

}  // namespace OrrinCommon::inline Tracking
