/*
 * Hands the camera its authored cull settings once, in OnStart, so a field changed after that does
 * not reach the camera from here.
 */
#include "framework/presentation/LayerCullDistances.h"

#include "engine/content/TypeInfo.h"

namespace OrrinCommon::inline Presentation {

void LayerCullData::Describe(TypeInfo<LayerCullData>& type) {
    type.Field("layers", &LayerCullData::layers);
    type.Field("distance", &LayerCullData::distance);
}

void LayerCullDistances::Describe(TypeInfo<LayerCullDistances>& type) {
    type.Field("cam", &LayerCullDistances::m_Cam);
    type.Field("layerCullSpherical", &LayerCullDistances::m_LayerCullSpherical);
    type.Field("data", &LayerCullDistances::m_Data);
    type.Field("layerCullDistances", &LayerCullDistances::m_LayerCullDistances);
}

void LayerCullDistances::OnStart() {
    // The list goes over as authored, without m_Data being merged in: [0, 0, 40] limits layer 2
    // alone.
    m_Cam->SetLayerCullDistances(m_LayerCullDistances);
    m_Cam->SetLayerCullSpherical(m_LayerCullSpherical);
}

}  // namespace OrrinCommon::inline Presentation
