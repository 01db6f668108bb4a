/*
 * Registers the list of steps as a content field, which lets the asset supply them.
 */
#include "board/tutorial/TutorialStepsContainer.h"

#include "engine/content/TypeInfo.h"

namespace BoardManagement {

void TutorialStepsContainer::Describe(TypeInfo<TutorialStepsContainer>& type) {
    type.Field("m_TutorialSteps", &TutorialStepsContainer::m_TutorialSteps);
}

}  // namespace BoardManagement
