#pragma once

#include <memory>
#include <vector>

#include "board/tutorial/TutorialStepsContainer.h"
#include "events/records/BoardEvents.h"
#include "events/saving/SerializationContext.h"

namespace BoardManagement {

/// Leads a new player through the authored steps on the main board, one at a time. The step reached is saved, so the
/// tutorial survives restarts and is played once. A step that cannot begin on the board as it stands is tried again
/// when the board is next loaded.
class TutorialManager final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<TutorialManager>& type);

    /// The index of the step that runs or is to run next; past the last once the tutorial is over.
    int CurrentTutorialIndex() const;
    void SetCurrentTutorialIndex(int index) const;

protected:
    void OnValidate() override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnBoardInitialized(BoardInitializedEvent& evt);
    void OnStepCompletedInternally();
    void TryBeginNextTutorial();

    Ref<TutorialStepsContainer> m_TutorialStepsContainer;
    std::vector<std::shared_ptr<TutorialStep>> m_Steps;
    SerializationContext* m_SerializationContext = nullptr;
    std::shared_ptr<TutorialStep> m_ActiveStep;
};

}  // namespace BoardManagement
