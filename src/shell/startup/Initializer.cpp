/*
 * Drives the loading from one routine, started in OnStart: Run awaits LoadScenes, which awaits
 * LoadScene for one scene at a time, so no two of these loads overlap. Each scene owns an equal
 * share of the bar. After the last one, the transition manager is told first, and the global event
 * follows a few frames later.
 */
#include "shell/startup/Initializer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/content/TypeInfo.h"
#include "engine/core/Enum.h"
#include "engine/core/Graveyard.h"
#include "engine/ui/CanvasGroup.h"
#include "events/saving/SerializationContext.h"
#include "framework/helpers/RequireFields.h"
#include "shell/BuildSettings.h"
#include "shell/navigation/SceneExtensions.h"
#include "shell/navigation/SceneTransitionManager.h"

namespace Core {
namespace {

constexpr float kOpeningPause = 0.2F;
/// Time for what the last step set going to take effect.
constexpr int kSettleFrames = 2;

}  // namespace

void Initializer::Describe(TypeInfo<Initializer>& type) {
    type.Field("m_ProgressFillImage", &Initializer::m_ProgressFillImage);
    type.Field("m_ProgressText", &Initializer::m_ProgressText);
    type.Field("m_ProgressCanvas", &Initializer::m_ProgressCanvas);
    type.Field("m_ScenesToLoad", &Initializer::m_ScenesToLoad);
}

void Initializer::OnValidate() {
    RequireFields({{"m_ProgressFillImage", m_ProgressFillImage},
                   {"m_ProgressText", m_ProgressText},
                   {"m_ProgressCanvas", m_ProgressCanvas}});
    // ProgressOverlay::FadeOut needs this group, long after loading has begun, so its absence is
    // reported here.
    if (!m_ProgressCanvas->Node().GetComponent<CanvasGroup>()) {
        throw std::invalid_argument("the node of m_ProgressCanvas needs a CanvasGroup");
    }
}

void Initializer::OnStart() {
    // A list that already names Debug does not get it twice. Adding it before Run starts lets it
    // count towards the shares: six scenes take 1/6 each, seven take 1/7.
    if (BuildSettings::Get().loadsDebugScene && std::ranges::count(m_ScenesToLoad, SceneId::Debug) == 0) {
        m_ScenesToLoad.push_back(SceneId::Debug);
    }
    m_Overlay = m_ProgressCanvas->Node().AddComponent<ProgressOverlay>();
    m_Overlay->Begin(*m_ProgressFillImage, *m_ProgressText);
    StartRoutine(Run());
}

Routine Initializer::Run() {
    co_await Wait::Frames(1);
    co_await Wait::Seconds(kOpeningPause);
    // Built now, so that no game scene is the first to ask for it.
    SerializationContext::Default();

    SceneManager::Get().SetLoadingPriority(LoadingPriority::High);
    co_await LoadScenes();

    co_await Wait::Frames(kSettleFrames);
    SceneManager::Get().FindFirst<SceneManagement::SceneTransitionManager>()->OnAllScenesLoaded();
    co_await Wait::Frames(kSettleFrames);
    AllScenesLoadedEvent::Get().SendGlobal();
    SceneManager::Get().SetLoadingPriority(LoadingPriority::Low);

    // Begin has kept the overlay's node across loads, so its fade can go on after this scene is
    // destroyed.
    m_Overlay->Finish();
    Destroy(Node().GetScene());
}

Routine Initializer::LoadScenes() {
    // The floor of 1 avoids a division by zero for an empty list, which then loads nothing.
    const float share = 1 / static_cast<float>(std::max<size_t>(m_ScenesToLoad.size(), 1));
    float progress = 0;
    for (const SceneId id : m_ScenesToLoad) {
        co_await LoadScene(id, progress, share);
        progress += share;
    }
}

Routine Initializer::LoadScene(SceneId id, float from, float share) {
    co_await Wait::Frames(1);
    const auto load = SceneManager::Get().LoadSceneAsync(std::string(EnumName(id)), LoadMode::Additive);
    while (!load->IsDone()) {
        m_Overlay->SetProgress(from + load->Progress() * share);
        co_await Wait::Frames(1);
    }

    co_await Wait::Frames(1);
    if (id == SceneId::Shared) SceneManager::Get().SetActiveScene(*SceneManagement::SceneExtensions::GetScene(id));
    co_await Wait::Frames(1);
    // The loop ends without reporting the finished load, so the scene's full share is set here.
    m_Overlay->SetProgress(from + share);
}

}  // namespace Core
