/*
 * Prepares the run once, on creation, in a fixed order: device settings, launch record, variables,
 * conditionals module. The launch record is a version text in the default save context. Each
 * variable loaded afterwards gets a listener that copies its stored pair into that same context
 * when it is serialized.
 */
#include "shell/startup/GameManager.h"

#include <string_view>

#include "engine/content/TypeInfo.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/InputDispatcher.h"
#include "events/saving/SerializationContext.h"
#include "framework/steps/ConditionalsModule.h"
#include "framework/variables/Variable.h"
#include "shell/analytics/Analytics.h"

namespace Core {
namespace {

constexpr std::string_view kVersionKey = "app_version";
constexpr int kFirstLevel = 1;

void MirrorIntoSaveContext(const Variable::StoredPair& stored) {
    SerializationContext::Default().SetString(stored.first, stored.second);
}

void SetUpVariables() {
    Variable::Initialize();
    for (const Ref<Variable> variable : Resources::LoadAll<Variable>("Variables")) {
        variable->OnSerialized().AddListener(Bind<&MirrorIntoSaveContext>());
    }
}

}  // namespace

void GameManager::Describe(TypeInfo<GameManager>& type) {
    type.Field("m_TargetFrameRate", &GameManager::m_TargetFrameRate);
}

void GameManager::OnCreate() {
    // If setup refuses this instance, nothing below runs, so the launch is not recorded and no
    // listeners are added.
    if (!SetupInstance(true)) return;
    SetUpDevice();
    RecordLaunch();
    SetUpVariables();
    ConditionalsModule::CreateSingletonInstance();

    // The game scenes bring the dispatcher that stays.
    if (const auto dispatcher = SceneManager::Get().FindFirst<InputDispatcher>()) Destroy(dispatcher->Node());
}

void GameManager::SetUpDevice() const {
    Application::SetNeverSleep(true);
    SceneManager::Get().SetLoadingPriority(LoadingPriority::Normal);
    Application::SetTargetFrameRate(m_TargetFrameRate);
    Input::SetMultiTouchEnabled(false);
}

void GameManager::RecordLaunch() {
    SerializationContext& context = SerializationContext::Default();
    // Must be read before the key is written below, or no launch would count as new. Only the
    // key's presence matters, so a changed version leaves a user known.
    m_IsNewUser = !context.Contains(kVersionKey);
    if (m_IsNewUser) Kestrune::Analytics::Event(Application::Version(), kFirstLevel);
    context.SetString(kVersionKey, Application::Version());
    context.Push();
}

}  // namespace Core
