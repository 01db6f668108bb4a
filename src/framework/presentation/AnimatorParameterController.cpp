/*
 * Forwards triggers, floats and bools to an animator, using the parameter asset only for its hash.
 * The animator is asked for at each call and not kept here.
 */
#include "framework/presentation/AnimatorParameterController.h"

#include "engine/content/TypeInfo.h"

namespace OrrinCommon::inline Presentation {

void AnimatorParameterController::Describe(TypeInfo<AnimatorParameterController>& type) {
    type.Field("animator", &AnimatorParameterController::m_Animator);
    type.Operation("SetTrigger", &AnimatorParameterController::SetTrigger);
}

void AnimatorParameterController::SetTrigger(Ref<AnimatorParameterHash> parameter) {
    m_Animator.Value()->SetTrigger(parameter->Hash());
}

void AnimatorParameterController::SetFloat(Ref<AnimatorParameterHash> parameter, float value) {
    m_Animator.Value()->SetFloat(parameter->Hash(), value);
}

void AnimatorParameterController::SetBool(Ref<AnimatorParameterHash> parameter, bool value) {
    // This goes past AnimatorParameterHash::SetBool, so a repeated value is not held back, nor is
    // it remembered there as the last one sent.
    m_Animator.Value()->SetBool(parameter->Hash(), value);
}

}  // namespace OrrinCommon::inline Presentation
