#pragma once

#include "framework/presentation/AnimatorParameterHash.h"
#include "framework/variables/ReferenceKinds.h"

namespace OrrinCommon::inline Presentation {

/// Sets the parameters of an animator, which may come from a variable, by their named hashes. Each call reaches the
/// animator, repeated or not.
///
///     AnimatorParameterController: {animator: ../Door}
///     Button: {onClick: {call: AnimatorParameterController.SetTrigger, with: AnimatorParameters/Open}}
class AnimatorParameterController final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<AnimatorParameterController>& type);

    void SetTrigger(Ref<AnimatorParameterHash> parameter);
    void SetFloat(Ref<AnimatorParameterHash> parameter, float value);
    void SetBool(Ref<AnimatorParameterHash> parameter, bool value);

private:
    AnimatorReference m_Animator;
};

}  // namespace OrrinCommon::inline Presentation
