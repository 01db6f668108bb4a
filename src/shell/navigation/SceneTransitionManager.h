#pragma once

#include <string>
#include <utility>
#include <vector>

#include "events/records/SceneEvents.h"
#include "framework/singletons/SingletonBehaviour.h"
#include "framework/steps/Conditional.h"
#include "shell/navigation/NavigationButton.h"
#include "shell/navigation/SceneController.h"
#include "shell/navigation/TransitionHint.h"

namespace SceneManagement {

/// Shows one of the game scenes at a time, all of which stay loaded, and keeps the navigation buttons in step.
///
/// Features ask for a scene with a `SceneChangeRequestEvent`, which is also a save point and which others follow.
class SceneTransitionManager final : public SingletonBehaviourOf<SceneTransitionManager> {
public:
    using SceneChangeListener = Delegate<void(SceneId)>;

    static void Describe(TypeInfo<SceneTransitionManager>& type);

    /// `None` until all scenes are loaded.
    SceneId CurrentSceneId() const { return m_CurrentSceneId; }

    /// Changes the scene without a request. False for `None`, the current scene and one that is not loaded.
    bool ChangeScene(SceneId id);
    /// Sends the request. Throws `std::invalid_argument` for a name that is no `SceneId`.
    void ChangeScene(const std::string& sceneName);

    /// None for a scene without a navigation button.
    Ref<Transform> GetSceneButtonTransform(SceneId id) const;

    /// Listeners hear of every change, requested or not, and may add and remove listeners.
    void AddSceneChangeListener(SceneChangeListener listener) { m_SceneChangeListeners.push_back(std::move(listener)); }
    void RemoveSceneChangeListener(const SceneChangeListener& listener);

    /// For the loader: shows the initial scene, and then the navigation bar.
    void OnAllScenesLoaded();
    /// Loads a scene that the loader leaves out, unless it is loaded or on its way. Once it is in, it is hidden until
    /// it is changed to, like the others.
    void LoadLater(SceneId id);

private:
    void OnValidate() override;
    void OnCreate() override;
    void OnUpdate() override { m_Hint.Update(); }

    void OnButtonClick(SceneId id);
    void OnSceneChangeRequest(SceneChangeRequestEvent& evt);
    /// Takes down whatever hint is up, and gives the board its touches back.
    static void ClearHints();
    void OnPingScene(PingSceneEvent& evt);

    Ref<NavigationButton> ButtonOf(SceneId id) const;
    void SwitchButtons(SceneId entered);
    bool CanEnter(SceneId id) const;
    void CrossFadeTo(Ref<Scene> scene);
    void TellListeners(SceneId id);

    SceneId m_InitialScene = SceneId::Board;
    std::vector<Ref<NavigationButton>> m_NavigationButtons;
    /// For running without the loader: it does not wait to be told that all scenes are loaded.
    bool m_Debug = false;

    std::vector<Ref<SceneController>> m_SceneControllers;
    /// The scenes that `LoadLater` has asked for and that are not in yet.
    std::vector<SceneId> m_LateLoads;
    SceneId m_CurrentSceneId = SceneId::None;
    Conditional m_PendingFadeIn;
    TransitionHint m_Hint;
    std::vector<SceneChangeListener> m_SceneChangeListeners;
};

}  // namespace SceneManagement
