#pragma once

#include <string>

#include "engine/scene/SceneBehaviour.h"
#include "framework/Framework.h"

namespace OrrinCommon::inline Utilities {

/// Replaces the loaded scenes with one that is given by its name, or by its place in the list of scenes.
class SceneLoader final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<SceneLoader>& type);

    void Load() const;

private:
    bool m_UseBuildIndex = false;
    std::string m_SceneName = "Main";
    int m_BuildIndex = 1;
};

}  // namespace OrrinCommon::inline Utilities
