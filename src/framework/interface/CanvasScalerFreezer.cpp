/*
 * Describes the component's four fields to the type system. The quoted names are separate from the
 * members, so renaming a member leaves the described name as it is.
 */
#include "framework/interface/CanvasScalerFreezer.h"

#include "engine/content/TypeInfo.h"

namespace OrrinCommon::inline Interface {

void CanvasScalerFreezer::Describe(TypeInfo<CanvasScalerFreezer>& type) {
    type.Field("canvas", &CanvasScalerFreezer::m_Canvas);
    type.Field("canvasScaler", &CanvasScalerFreezer::m_CanvasScaler);
    type.Field("scaleFactor", &CanvasScalerFreezer::m_ScaleFactor);
    type.Field("referencePixelsPerUnit", &CanvasScalerFreezer::m_ReferencePixelsPerUnit);
}

}  // namespace OrrinCommon::inline Interface
