#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/Framework.h"

namespace OrrinCommon::inline Utilities {

/// Puts a copy of a blueprint at the top of the active scene when it is asked to, or when it is created.
class Instantiator final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<Instantiator>& type);

    void Instantiate();

private:
    void OnValidate() override;
    void OnCreate() override;

    Ref<SceneNode> m_Blueprint;
    /// Seconds that a copy lasts. With 0 or less it stays.
    float m_DestroyAfter = -1;
    bool m_OnAwake = false;
};

}  // namespace OrrinCommon::inline Utilities
