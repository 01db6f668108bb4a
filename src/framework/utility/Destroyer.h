#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/Framework.h"

namespace OrrinCommon::inline Utilities {

/// Destroys a node, a component or an asset some seconds of game time after it is asked to, or after it is created.
class Destroyer final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<Destroyer>& type);

    /// With a delay of 0 or less, at the end of this frame.
    void Destroy();

private:
    void OnCreate() override;

    Ref<Object> m_ObjectToDestroy;
    float m_Delay = 1;
    bool m_OnAwake = false;
};

}  // namespace OrrinCommon::inline Utilities
