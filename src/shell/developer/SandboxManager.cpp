#include "shell/developer/SandboxManager.h"

#include <stdexcept>
#include <string_view>

#include "engine/content/TypeInfo.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/services/RemoteConfig.h"
#include "engine/text/Unicode.h"
#include "engine/text/Utf8.h"
#include "events/accessors/Level.h"
#include "framework/helpers/RequireFields.h"
#include "shell/BuildSettings.h"
#include "shell/analytics/Analytics.h"
#include "shell/developer/ContextMenuManager.h"
#include "shell/developer/SandboxMode.h"
#include "shell/navigation/SceneTransitionManager.h"

namespace Sandbox {
namespace {

using Kestrune::Analytics;
using LevelProgression::Level;
using SceneManagement::SceneChangeRequestEvent;
using SceneManagement::SceneId;
using SceneManagement::SceneTransitionManager;

constexpr int kPortionsAcross = 3;
constexpr float kPortionSide = 0.3333F;
constexpr int kOpeningFrames = 5;

bool IsPointerIn(ScreenPortion portion) {
    const int index = static_cast<int>(portion);
    const Vec2 corner = Vec2(index % kPortionsAcross, index / kPortionsAcross) * kPortionSide;
    return Rect::Between(corner, corner + kPortionSide).Contains(Input::PointerPosition() / Screen::Size());
}

bool EqualsIgnoringCase(std::string_view one, std::string_view other) {
    while (!one.empty() && !other.empty()) {
        if (Unicode::ToLower(TakeCharacter(one)) != Unicode::ToLower(TakeCharacter(other))) return false;
    }
    return one.empty() && other.empty();
}

bool IsPassPhrase(std::string_view typed) {
    // A build without a phrase would otherwise open to anyone who clears the field.
    if (typed.empty()) return false;
    return EqualsIgnoringCase(typed, Core::BuildSettings::Get().sandboxPassPhrase) ||
           EqualsIgnoringCase(typed, RemoteConfig::Get().GetString("sandbox_password", ""));
}

}  // namespace

void SandboxManager::Describe(TypeInfo<SandboxManager>& type) {
    type.Field("clickOrder", &SandboxManager::m_ClickOrder);
    type.Field("passwordRoot", &SandboxManager::m_PasswordRoot);
    type.Field("inputField", &SandboxManager::m_InputField);
    type.Field("DisableSandboxModeEvent", &SandboxManager::m_DisableSandboxModeEvent);
}

void SandboxManager::OnValidate() {
    RequireFields({{"passwordRoot", m_PasswordRoot},
                   {"inputField", m_InputField},
                   {"DisableSandboxModeEvent", m_DisableSandboxModeEvent}});
    if (m_ClickOrder.empty()) throw std::invalid_argument("its clickOrder is empty");
}

void SandboxManager::OnStart() {
    m_DebugSceneNavButtonVisible = Var::Get<BoolVariable>("DebugSceneNavButtonVisible");
    // The last run may have ended in the shop, and this one reaches the board without a request.
    m_DebugSceneNavButtonVisible->SetValue(false);
    m_InputField->OnValueChanged().AddListener(Bind<&SandboxManager::OnPhraseChanged>(this));
    if (SandboxMode::Enabled()) SwitchOn();
}

void SandboxManager::OnUpdate() {
    if (!Input::WasPressed()) return;
    // A wrong tap may still be the first of a new attempt.
    if (!IsPointerIn(m_ClickOrder.at(m_Index))) m_Index = 0;
    if (!IsPointerIn(m_ClickOrder.at(m_Index))) return;

    Log::Message("{}", ++m_Index);
    if (m_Index == m_ClickOrder.size()) OnCombinationFound();
}

void SandboxManager::OnCombinationFound() {
    m_Index = 0;
    if (SandboxMode::Enabled()) return;
    m_PasswordRoot->SetActive(true);
    m_InputField->Focus();
    Analytics::Event("sandbox_combination_success", Level::Current());
}

// By value, as the input field's event hands its text to a listener bound to this method.
void SandboxManager::OnPhraseChanged(std::string typed) {  // NOLINT(performance-unnecessary-value-param)
    if (!m_Opening.IsDone() || !IsPassPhrase(typed)) return;
    m_Opening = Conditional::WaitFrames(kOpeningFrames).Do(Bind<&SandboxManager::OnPhraseAccepted>(this));
}

void SandboxManager::OnPhraseAccepted() {
    Analytics::Event("sandbox_password_success", Level::Current());
    m_InputField->SetTextWithoutNotify("");
    m_PasswordRoot->SetActive(false);
    SwitchOn();
}

void SandboxManager::SwitchOn() {
    GEM::AddListener(Bind<&SandboxManager::OnSceneChangeRequest>(this), Priority::VeryLow);
    m_DisableSandboxModeEvent->AddListener(Bind<&SandboxManager::OnDisableRequested>(this));
    // The mode is switched off in the debug scene, which its button leads to. A build that does not load that scene
    // with the others gets it now, or the mode could never be left.
    if (!Core::BuildSettings::Get().loadsDebugScene && SceneTransitionManager::HasInstance()) {
        SceneTransitionManager::Instance()->LoadLater(SceneId::Debug);
    }
    SandboxMode::Variable()->SetValue(true);
    Variable::SavePrefsStore();
}

void SandboxManager::SwitchOff() {
    GEM::RemoveListener(Bind<&SandboxManager::OnSceneChangeRequest>(this));
    m_DisableSandboxModeEvent->RemoveListener(Bind<&SandboxManager::OnDisableRequested>(this));
    SceneChangeRequestEvent::Get(SceneId::Board).SendGlobal();
    SandboxMode::Variable()->SetValue(false);
    m_DebugSceneNavButtonVisible->SetValue(false);
    Variable::SavePrefsStore();
}

void SandboxManager::OnSceneChangeRequest(SceneChangeRequestEvent& evt) {
    if (evt.result != EventResult::Success) return;
    m_DebugSceneNavButtonVisible->SetValue(evt.sceneId == SceneId::Debug || evt.sceneId == SceneId::Shop);
}

void SandboxManager::OnDisableRequested(const std::any& /*args*/) {
    ContextMenu::ContextMenuManager::Instance()->Show(
        {{"Disable Sandbox Mode", Bind<&SandboxManager::SwitchOff>(this)}, {"Cancel", [] {}}});
}

}  // namespace Sandbox
