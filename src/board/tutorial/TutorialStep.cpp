/*
 * Registers the four overlay flags under their content names, so that derived steps which extend
 * this type share them as authored fields.
 */
#include "board/tutorial/TutorialStep.h"

#include "engine/content/TypeInfo.h"

namespace BoardManagement {

void TutorialStep::Describe(TypeInfo<TutorialStep>& type) {
    type.Field("m_ShowHand", &TutorialStep::m_ShowHand);
    type.Field("m_Highlight", &TutorialStep::m_Highlight);
    type.Field("m_ShowText", &TutorialStep::m_ShowText);
    type.Field("m_DisableOtherInteractions", &TutorialStep::m_DisableOtherInteractions);
}

}  // namespace BoardManagement
