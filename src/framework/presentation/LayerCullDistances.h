#pragma once

#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/scene/SceneBehaviour.h"
#include "framework/Framework.h"

namespace OrrinCommon::inline Presentation {

/// A distance for some layers, as the authors think of it. The camera goes by `layerCullDistances` alone.
struct LayerCullData {
    static void Describe(TypeInfo<LayerCullData>& type);

    LayerMask layers;
    float distance = 100;
};

/// Gives a camera its distances per layer when the scene starts, beyond which it draws nothing of that layer.
///
///     LayerCullDistances: {cam: ../Camera, layerCullDistances: [0, 0, 40], layerCullSpherical: true}
///
/// The n-th distance is that of layer n, and 0 sets no limit. More distances than layers is an error.
class LayerCullDistances final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<LayerCullDistances>& type);

private:
    void OnStart() override;

    Ref<Camera> m_Cam;
    bool m_LayerCullSpherical = false;
    std::vector<LayerCullData> m_Data;
    std::vector<float> m_LayerCullDistances;
};

}  // namespace OrrinCommon::inline Presentation
