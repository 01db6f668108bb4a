/*
 * Sends the authored scene as a global request when its operation is called, so a button needs no
 * reference to whoever answers. The result is not read: a refused request changes nothing here.
 */
#pragma once

#include "engine/content/TypeInfo.h"
#include "engine/scene/SceneBehaviour.h"
#include "events/records/SceneEvents.h"

namespace SceneManagement {

/// Lets any button ask for a scene.
class SceneTransitionHelper final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<SceneTransitionHelper>& type) {
        type.Field("targetScene", &SceneTransitionHelper::m_TargetScene);
        type.Operation("DoTransition", &SceneTransitionHelper::DoTransition);
    }

    void DoTransition() const { SceneChangeRequestEvent::Get(m_TargetScene).SendGlobal(); }

private:
    SceneId m_TargetScene = SceneId::None;
};

}  // namespace SceneManagement
