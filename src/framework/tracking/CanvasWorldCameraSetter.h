#pragma once

#include <string>

#include "engine/scene/SceneBehaviour.h"
#include "engine/ui/Canvas.h"
#include "framework/Framework.h"

namespace OrrinCommon::inline Tracking {

/// Gives a canvas its world camera when the scene starts: the main camera, or the camera of the node of the given name.
///
///     CanvasWorldCameraSetter: {canvas: ., overrideCameraName: RoomCamera}
///
/// A node of that name without a camera leaves the canvas with none; no node of that name gives the main camera.
class CanvasWorldCameraSetter final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<CanvasWorldCameraSetter>& type);

private:
    void OnStart() override;

    Ref<Canvas> m_Canvas;
    std::string m_OverrideCameraName;
};

}  // namespace OrrinCommon::inline Tracking
