#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "engine/scene/SceneManager.h"
#include "framework/Framework.h"

namespace OrrinCommon::inline Utilities {

/// Keeps its node across scene loads, from the frame in which it starts.
class PersistAcrossScenes final : public SceneBehaviour {
    void OnStart() override { SceneManager::Get().KeepAcrossLoads(Node()); }
};

}  // namespace OrrinCommon::inline Utilities
