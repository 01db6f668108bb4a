/*
 * Moves the player between game scenes that are loaded side by side, by fading their controllers.
 * Requests arrive as events in `OnSceneChangeRequest` and go on to `ChangeScene`, which checks the
 * target, starts the cross-fade and then informs buttons, hint and listeners. The result is
 * written back into the event. `OnAllScenesLoaded` collects the controllers and enters the first
 * scene, and `LoadLater` adds the controllers of scenes that come in afterwards.
 */
#include "shell/navigation/SceneTransitionManager.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/audio/Haptics.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Errors.h"
#include "engine/ui/Button.h"
#include "events/saving/SerializationContext.h"
#include "events/settings/GlobalSettings.h"
#include "framework/helpers/RequireFields.h"
#include "shell/developer/ContextMenuManager.h"
#include "shell/navigation/SceneExtensions.h"
#include "shell/navigation/Shared.h"
#include "shell/tutorial/Tutorial.h"

namespace SceneManagement {
namespace {

/// What becomes of one navigation button when a scene is entered.
struct SceneSwitch {
    SceneId entered;
    SceneId button;
    bool enable;
};

/// A button that is not listed for a scene stays as it is.
constexpr SceneSwitch kButtonSwitchCases[] = {
    {SceneId::Board, SceneId::Inventory, true},      {SceneId::Board, SceneId::Room, true},
    {SceneId::Board, SceneId::Board, false},         {SceneId::Board, SceneId::Catalogue, false},

    {SceneId::Room, SceneId::Inventory, false},      {SceneId::Room, SceneId::Room, false},
    {SceneId::Room, SceneId::Board, true},           {SceneId::Room, SceneId::Catalogue, true},

    {SceneId::Catalogue, SceneId::Catalogue, false}, {SceneId::Catalogue, SceneId::Board, false},
    {SceneId::Catalogue, SceneId::Room, true},

    {SceneId::Inventory, SceneId::Inventory, false}, {SceneId::Inventory, SceneId::Room, false},
    {SceneId::Inventory, SceneId::Board, true},
};

/// The share of the transition that has passed when the new scene begins to fade in.
constexpr float kFadeInLag = 0.15F;
constexpr HapticPulse kChangePulse{.intensity = 0.5F, .sharpness = 0.2F};
constexpr int kFramesUntilBarShows = 3;
constexpr int kFramesUntilDebugStart = 2;

}  // namespace

void SceneTransitionManager::Describe(TypeInfo<SceneTransitionManager>& type) {
    type.Field("m_InitialScene", &SceneTransitionManager::m_InitialScene);
    type.Field("m_NavigationButtons", &SceneTransitionManager::m_NavigationButtons);
    type.Field("debug", &SceneTransitionManager::m_Debug);
}

bool SceneTransitionManager::ChangeScene(SceneId id) {
    SwitchButtons(id);
    if (!CanEnter(id)) return false;
    // Also without a request, as the top bar's shop button goes, even from under a popup: a hint of the scene that is
    // left would otherwise come back over the next one, around a target that is not there. The first scene is
    // entered, not changed to.
    if (m_CurrentSceneId != SceneId::None) ClearHints();

    ContextMenu::ContextMenuManager::Instance()->Close();
    CrossFadeTo(SceneExtensions::GetScene(id));
    // Set before the hint and the listeners are told, so that one of them asking for the same
    // scene is turned away by `CanEnter` instead of starting the change over.
    m_CurrentSceneId = id;
    for (const Ref<NavigationButton> button : m_NavigationButtons) button->SetSelected(button->GetSceneId() == id);
    Haptics::PlayTransient(kChangePulse.intensity, kChangePulse.sharpness);
    m_Hint.OnSceneChanged(id);
    TellListeners(id);
    return true;
}

void SceneTransitionManager::ChangeScene(const std::string& sceneName) {
    const std::optional<SceneId> id = ParseEnum<SceneId>(sceneName);
    if (!id) throw std::invalid_argument(fmt::format("'{}' is no game scene", sceneName));
    // Goes by the event and not straight to the other overload, so that the steps of
    // `OnSceneChangeRequest` are taken here too.
    SceneChangeRequestEvent::Get(*id).SendGlobal();
}

Ref<Transform> SceneTransitionManager::GetSceneButtonTransform(SceneId id) const {
    const Ref<NavigationButton> button = ButtonOf(id);
    return button ? &button->GetTransform() : nullptr;
}

void SceneTransitionManager::RemoveSceneChangeListener(const SceneChangeListener& listener) {
    // Removes one entry at a time: a listener that was added twice has to be removed twice.
    const auto entry = std::ranges::find(m_SceneChangeListeners, listener);
    if (entry != m_SceneChangeListeners.end()) m_SceneChangeListeners.erase(entry);
}

void SceneTransitionManager::OnAllScenesLoaded() {
    m_SceneControllers = SceneManager::Get().FindAll<SceneController>();
    const auto sceneOf = [](Ref<SceneController> controller) { return controller->Node().GetScene(); };
    // Compares neighbours only, so it relies on `FindAll` giving the controllers of one scene next
    // to each other.
    if (const auto twin = std::ranges::adjacent_find(m_SceneControllers, {}, sceneOf);
        twin != m_SceneControllers.end()) {
        throw ContentError(fmt::format("scenes/{}.yaml: the scene has two controllers", sceneOf(*twin)->Name()));
    }

    // Needs the controllers collected above, since the cross-fade shows the initial scene and
    // hides the others through them.
    ChangeScene(m_InitialScene);
    Conditional::WaitFrames(kFramesUntilBarShows).Do([] {
        ToggleNavigationBarVisibilityEvent::Get(true).SendGlobal();
    });
}

void SceneTransitionManager::LoadLater(SceneId id) {
    // A scene that is in is found by the first test, one still on its way by the second, so
    // repeated calls start one load. The scene is only made available here, not entered.
    if (SceneExtensions::GetScene(id) || std::ranges::count(m_LateLoads, id) > 0) return;
    m_LateLoads.push_back(id);
    const auto load = SceneManager::Get().LoadSceneAsync(std::string(EnumName(id)), LoadMode::Additive);
    Conditional::If({this, [load] { return load->IsDone(); }})
        .Do({this, [this, id] {
                 std::erase(m_LateLoads, id);
                 // Before all scenes are in, the loader's own search finds it along with the others.
                 for (const Ref<SceneController> controller : SceneManager::Get().FindAll<SceneController>()) {
                     // A controller may already have been collected, and listed twice it would be
                     // faded twice. Those of other scenes are left to their own loads.
                     if (std::ranges::count(m_SceneControllers, controller) == 0 &&
                         controller->Node().GetScene() == SceneExtensions::GetScene(id)) {
                         m_SceneControllers.push_back(controller);
                     }
                 }
             }});
}

void SceneTransitionManager::OnValidate() {
    RequireFields({{"m_NavigationButtons", m_NavigationButtons}});
    for (const Ref<NavigationButton> button : m_NavigationButtons) {
        // `ButtonOf` gives the first button for a scene, so a second one for the same scene gets
        // the other back and is reported.
        if (ButtonOf(button->GetSceneId()) == button) continue;
        throw std::invalid_argument(fmt::format("two navigation buttons lead to {}", EnumName(button->GetSceneId())));
    }
    // Only scenes in the button column of the table must have a button. The shop is not among them
    // and passes without one.
    for (const SceneSwitch& each : kButtonSwitchCases) {
        if (ButtonOf(each.button)) continue;
        throw std::invalid_argument(fmt::format("no navigation button leads to {}", EnumName(each.button)));
    }
}

void SceneTransitionManager::OnCreate() {
    // A manager that does not become the instance must not listen, or each request would be
    // answered twice.
    if (!SetupInstance(false)) return;
    Shared::SetMainCamera(Camera::Main());
    GEM::AddListener(Bind<&SceneTransitionManager::OnSceneChangeRequest>(this));
    GEM::AddListener(Bind<&SceneTransitionManager::OnPingScene>(this));

    for (const Ref<NavigationButton> button : m_NavigationButtons) {
        const Action click{this, [this, id = button->GetSceneId()] { OnButtonClick(id); }};
        button->Node().GetComponent<Button>()->OnClick().AddListener(click);
    }
    if (m_Debug) {
        // With the debug flag the manager collects the controllers and enters the initial scene by
        // itself.
        Conditional::WaitFrames(kFramesUntilDebugStart).Do(Bind<&SceneTransitionManager::OnAllScenesLoaded>(this));
    }
}

void SceneTransitionManager::OnButtonClick(SceneId id) {
    SceneChangeRequestEvent::Get(id).SendGlobal();
    SwitchButtons(id);
}

void SceneTransitionManager::OnSceneChangeRequest(SceneChangeRequestEvent& evt) {
    ClearHints();
    // This and the clearing of hints come before the target is checked, so they happen for a
    // refused request as well.
    SerializationContext::Default().Push();
    evt.result = ChangeScene(evt.sceneId) ? EventResult::Success : EventResult::Canceled;
}

void SceneTransitionManager::ClearHints() {
    TransitionHint::ClearOverlay();
    // A hint that kept the board to one target goes unseen from here on: the board must not stay closed without it.
    if (Tutorials::Tutorial::HasInstance()) Tutorials::Tutorial::EnableAllGraphicRaycasters();
}

void SceneTransitionManager::OnPingScene(PingSceneEvent& evt) {
    const Ref<NavigationButton> button = ButtonOf(evt.sceneId);
    // A ping is ended by arriving at its scene. For the scene that is already open, that would not
    // happen until the player had left and come back.
    if (evt.sceneId == m_CurrentSceneId || !button) return;
    button->StartPing();
    // Neither hint speaks of the shop, which pings whenever it has something free.
    if (evt.sceneId != SceneId::Shop) m_Hint.Offer(*button);
}

Ref<NavigationButton> SceneTransitionManager::ButtonOf(SceneId id) const {
    const auto button = std::ranges::find(m_NavigationButtons, id, &NavigationButton::GetSceneId);
    return button != m_NavigationButtons.end() ? *button : nullptr;
}

void SceneTransitionManager::SwitchButtons(SceneId entered) {
    // Entering the room scales the inventory's and the room's own button out and those of the
    // board and the catalogue in. Entering the shop, which has no rows, changes nothing.
    for (const SceneSwitch& each : kButtonSwitchCases) {
        const Ref<NavigationButton> button = each.entered == entered ? ButtonOf(each.button) : nullptr;
        if (button) button->Toggle(each.enable);
    }
}

bool SceneTransitionManager::CanEnter(SceneId id) const {
    // A repeat of the current scene is ordinary and gives a plain message, while the other two
    // refusals are logged as errors. A scene that `LoadLater` is still loading counts as not
    // valid.
    if (id == SceneId::None) {
        Log::Error("Scene ID cannot be \"None\"");
    } else if (id == m_CurrentSceneId) {
        Log::Message("Tried to activate same scene: {}", EnumName(id));
    } else if (!SceneExtensions::GetScene(id)) {
        Log::Error("Scene {} is not valid", EnumName(id));
    } else {
        return true;
    }
    return false;
}

void SceneTransitionManager::CrossFadeTo(Ref<Scene> scene) {
    // A scene that is left before it began to show must not appear over the next one.
    m_PendingFadeIn.Cancel();
    // For a transition of 2 seconds the new scene waits 0.3 seconds, while the old one starts to
    // fade out without this lag.
    const float lag = GlobalSettings::Get().SceneTransitionDuration * kFadeInLag;
    for (const Ref<SceneController> controller : m_SceneControllers) {
        if (controller->Node().GetScene() == scene) {
            const Action fadeIn{controller, [controller] { controller->SetActiveState(true, true); }};
            m_PendingFadeIn = Conditional::Wait(lag).Do(fadeIn);
        } else {
            // Goes to every other controller, not just that of the scene being left, so scenes
            // that were merely loaded alongside are hidden too.
            controller->SetActiveState(false, true);
        }
    }
}

void SceneTransitionManager::TellListeners(SceneId id) {
    // Walks a copy, because a listener may add or remove listeners while it runs. The count below
    // skips those removed earlier in the same round, and those added wait for the next change.
    const std::vector<SceneChangeListener> listeners = m_SceneChangeListeners;
    for (const SceneChangeListener& listener : listeners) {
        if (std::ranges::count(m_SceneChangeListeners, listener) > 0) Guarded([&] { listener(id); });
    }
}

}  // namespace SceneManagement
