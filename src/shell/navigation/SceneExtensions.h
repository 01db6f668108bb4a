#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/SceneManager.h"
#include "events/records/SceneEvents.h"

namespace SceneManagement::SceneExtensions {

/// None while that scene is not loaded.
inline Ref<Scene> GetScene(SceneId id) {
    return SceneManager::Get().FindScene(EnumName(id));
}

}  // namespace SceneManagement::SceneExtensions
