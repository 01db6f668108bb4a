#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/Framework.h"

namespace OrrinCommon::inline Presentation {

/// Keeps its node turned to face the camera that was the main one when it was created, late in every frame, about the
/// node's own up direction.
///
///     Billboard: {switchDirection: false}
class Billboard final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<Billboard>& type);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    /// Whether the node looks the way the camera does, so that its front faces the camera; otherwise it looks at it.
    bool m_SwitchDirection = true;
    Ref<Transform> m_MyTransform;
    Ref<Transform> m_CamTransform;
};

}  // namespace OrrinCommon::inline Presentation
