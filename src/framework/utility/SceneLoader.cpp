/*
 * Loads one scene when its operation is called, in the mode that replaces those already loaded.
 */
#include "framework/utility/SceneLoader.h"

#include "engine/content/TypeInfo.h"
#include "engine/scene/SceneManager.h"

namespace OrrinCommon::inline Utilities {

void SceneLoader::Describe(TypeInfo<SceneLoader>& type) {
    type.Field("useBuildIndex", &SceneLoader::m_UseBuildIndex);
    type.Field("sceneName", &SceneLoader::m_SceneName);
    type.Field("buildIndex", &SceneLoader::m_BuildIndex);
    type.Operation("Load", &SceneLoader::Load);
}

void SceneLoader::Load() const {
    // The flag alone decides, and the other field is ignored: with the defaults, "Main" is loaded
    // and index 1 plays no part.
    if (m_UseBuildIndex) {
        SceneManager::Get().LoadScene(m_BuildIndex, LoadMode::Single);
    } else {
        SceneManager::Get().LoadScene(m_SceneName, LoadMode::Single);
    }
}

}  // namespace OrrinCommon::inline Utilities
