/*
 * Runs the tutorial steps in order and keeps the index of the current one in the saved context.
 * Creation hooks each step's completion to this manager, and each board initialization hands the
 * steps fresh slots and starts one if none is active. Completion ends the active step, saves the
 * next index and tries to begin that step straight away.
 */
#include "board/tutorial/TutorialManager.h"

#include <utility>

#include "engine/content/TypeInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/GraphicRaycaster.h"
#include "events/bus/GlobalEventManager.h"
#include "framework/helpers/RequireFields.h"
#include "shell/tutorial/Tutorial.h"

namespace BoardManagement {
namespace {

using Tutorials::Tutorial;

constexpr std::string_view kCurrentTutorialIndexKey = "current_tutorial_index";

}  // namespace

void TutorialManager::Describe(TypeInfo<TutorialManager>& type) {
    type.Field("m_TutorialStepsContainer", &TutorialManager::m_TutorialStepsContainer);
}

void TutorialManager::OnValidate() {
    RequireFields({{"m_TutorialStepsContainer", m_TutorialStepsContainer}});
}

void TutorialManager::OnCreate() {
    m_SerializationContext = &SerializationContext::Default();
    m_Steps = m_TutorialStepsContainer->Steps();
    for (const auto& step : m_Steps) {
        step->Initialize();
        // Must be set before a step can begin, because completing it invokes this callback.
        step->SetOnCompletedInternally(Bind<&TutorialManager::OnStepCompletedInternally>(this));
    }
    GEM::AddListener(Bind<&TutorialManager::OnBoardInitialized>(this), Priority::Normal, Channel::kBoard);
}

void TutorialManager::OnDestroy() {
    // The steps belong to the container, which outlives the board: none may go on listening for a merge.
    if (const auto step = std::exchange(m_ActiveStep, nullptr)) step->End();
}

int TutorialManager::CurrentTutorialIndex() const {
    return m_SerializationContext->GetInt(kCurrentTutorialIndexKey, 0);
}

void TutorialManager::SetCurrentTutorialIndex(int index) const {
    m_SerializationContext->SetInt(kCurrentTutorialIndexKey, index);
    m_SerializationContext->Push();
}

void TutorialManager::OnBoardInitialized(BoardInitializedEvent& evt) {
    for (const auto& step : m_Steps) step->SetBoardSlots(evt.slots);
    std::vector<Ref<GraphicRaycaster>> raycasters = SceneManager::Get().FindAll<GraphicRaycaster>();
    // Raycasters that are already disabled are left out of the set handed to the tutorial.
    std::erase_if(raycasters, [](const Ref<GraphicRaycaster>& raycaster) { return !raycaster->Enabled(); });
    Tutorial::SetAllGraphicRaycasters(std::move(raycasters));
    Tutorial::SetBoardSlots({evt.slots.begin(), evt.slots.end()});
    // A step that runs goes on: only its completion moves the tutorial on.
    if (!m_ActiveStep) TryBeginNextTutorial();
}

void TutorialManager::OnStepCompletedInternally() {
    TryBeginNextTutorial();
}

void TutorialManager::TryBeginNextTutorial() {
    // Only a step that was running advances the index. On a board load there is none, so the saved
    // index is used as it is.
    if (const auto step = std::exchange(m_ActiveStep, nullptr)) {
        step->End();
        SetCurrentTutorialIndex(CurrentTutorialIndex() + 1);
    }
    const int index = CurrentTutorialIndex();
    // With three steps, index 3 means that all are done, and the manager disables itself.
    if (index < 0 || index >= static_cast<int>(m_Steps.size())) return SetEnabled(false);

    const auto& step = m_Steps[static_cast<size_t>(index)];
    // The index stays unchanged and no step becomes active, so the next board initialization tries
    // this same step again.
    if (!step->TryBegin()) return;
    m_ActiveStep = step;
    Log::Message("Started tutorial step {}", index);
}

}  // namespace BoardManagement
