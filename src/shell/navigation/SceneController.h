#pragma once

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "events/Namespaces.h"
#include "framework/steps/Conditional.h"

namespace SceneManagement {

/// A behaviour that wants to know when its scene is shown and hidden. It may be told the same thing twice in a row.
class ISceneActivationObject {
public:
    virtual void OnActivated() = 0;
    virtual void OnDeactivated() = 0;

protected:
    ~ISceneActivationObject() = default;
};

/// Shows and hides the game scene that it is in. A scene has one at most.
class SceneController final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<SceneController>& type);

    /// A scene takes touches from the moment it is shown until its fade-out has ended. The fade begins a frame later.
    void SetActiveState(bool isActive, bool animate);
    void OnLoadedAdditively();

private:
    void OnValidate() override;
    void OnStart() override;

    void Fade(bool isActive, float duration);
    void SwitchCanvas(size_t index, bool isOn);

    /// What the scene needs only when it is run alone.
    std::vector<Ref<SceneNode>> m_DestroyWhenAdditive;
    /// Each belongs with the canvas in the same place.
    std::vector<Ref<CanvasGroup>> m_CanvasGroups;
    std::vector<Ref<Canvas>> m_Canvases;
    /// These three follow at once, without waiting for the fade.
    std::vector<Ref<SceneNode>> m_SceneNodes;
    std::vector<Ref<SceneBehaviour>> m_Components;
    std::vector<Ref<ISceneActivationObject>> m_ActivationObjects;
    bool m_DontDisable = false;

    Conditional m_PendingFade;
};

}  // namespace SceneManagement
