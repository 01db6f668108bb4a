#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/Framework.h"

namespace OrrinCommon::inline Interface {

/// Holds what a canvas's scale was authored with, for the scenes that carry it. It changes nothing: to keep a canvas
/// at the scale of its first pass, use `SilentCanvasScaler`.
class CanvasScalerFreezer final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<CanvasScalerFreezer>& type);

private:
    Ref<Canvas> m_Canvas;
    Ref<CanvasScaler> m_CanvasScaler;
    float m_ScaleFactor = 0;
    float m_ReferencePixelsPerUnit = 0;
};

}  // namespace OrrinCommon::inline Interface
