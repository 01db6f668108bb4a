/*
 * Shows or hides a scene in two stages. `SetActiveState` switches nodes, components and activation
 * objects at once, and a frame later `Fade` moves the canvas groups. A scene that starts while
 * others are loaded hides itself, unless it is flagged to stay.
 */
#include "shell/navigation/SceneController.h"

#include <stdexcept>

#include "engine/animation/Tweens.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Graveyard.h"
#include "engine/scene/SceneManager.h"
#include "events/settings/GlobalSettings.h"
#include "framework/helpers/RequireFields.h"

namespace SceneManagement {

void SceneController::Describe(TypeInfo<SceneController>& type) {
    type.Field("m_DestroyWhenAdditive", &SceneController::m_DestroyWhenAdditive);
    type.Field("m_CanvasGroups", &SceneController::m_CanvasGroups);
    type.Field("m_Canvases", &SceneController::m_Canvases);
    type.Field("m_SceneNodes", &SceneController::m_SceneNodes);
    type.Field("m_Components", &SceneController::m_Components);
    type.Field("m_ActivationObjects", &SceneController::m_ActivationObjects);
    type.Field("dontDisable", &SceneController::m_DontDisable);
}

void SceneController::SetActiveState(bool isActive, bool animate) {
    for (size_t i = 0; i < m_CanvasGroups.size(); ++i) {
        // When showing, the canvas must be on before its fade, or nothing would be seen of it.
        // When hiding, it stays on until the fade completes.
        if (isActive) SwitchCanvas(i, true);
        // An old fade-out that ran to its end would switch off a canvas that is being shown again.
        Tweens::KillAll(m_CanvasGroups[i]);
    }
    // A duration of zero still goes through the fade, so even a hide without animation switches
    // its canvases off there.
    const float duration = animate ? GlobalSettings::Get().SceneTransitionDuration : 0;
    // If a scene is shown and hidden within one frame, only the last call gets its fade.
    m_PendingFade.Cancel();
    m_PendingFade = Conditional::WaitFrames(1).Do({this, [=, this] { Fade(isActive, duration); }});

    for (const Ref<SceneNode> node : m_SceneNodes) node->SetActive(isActive);
    for (const Ref<SceneBehaviour> behaviour : m_Components) behaviour->SetEnabled(isActive);
    for (const auto object : m_ActivationObjects) isActive ? object->OnActivated() : object->OnDeactivated();
}

void SceneController::OnLoadedAdditively() {
    for (const Ref<SceneNode> node : m_DestroyWhenAdditive) Destroy(node);
    SetActiveState(false, false);
}

void SceneController::OnValidate() {
    RequireFields({{"m_CanvasGroups", m_CanvasGroups},
                   {"m_Canvases", m_Canvases},
                   {"m_SceneNodes", m_SceneNodes},
                   {"m_Components", m_Components},
                   {"m_ActivationObjects", m_ActivationObjects}});
    // Groups and canvases are paired by index, so a shorter list of canvases would be read past
    // its end.
    if (m_Canvases.size() < m_CanvasGroups.size()) throw std::invalid_argument("each canvas group needs its canvas");
}

void SceneController::OnStart() {
    if (!m_DontDisable && SceneManager::Get().SceneCount() > 1) OnLoadedAdditively();
}

void SceneController::Fade(bool isActive, float duration) {
    for (size_t i = 0; i < m_CanvasGroups.size(); ++i) {
        const Tween fade = Tweens::Fade(*m_CanvasGroups[i], isActive ? 1 : 0, duration).SetEase(Ease::OutQuad);
        if (!isActive) fade.OnComplete({this, [this, i] { SwitchCanvas(i, false); }});
    }
}

void SceneController::SwitchCanvas(size_t index, bool isOn) {
    m_Canvases[index]->SetEnabled(isOn);
    m_CanvasGroups[index]->SetBlocksRaycasts(isOn);
}

}  // namespace SceneManagement
