/*
 * Keeps an animator parameter's hash in step with its authored name and filters repeated bools.
 */
#include "framework/presentation/AnimatorParameterHash.h"

#include "engine/content/TypeInfo.h"

namespace OrrinCommon::inline Presentation {

void AnimatorParameterHash::Describe(TypeInfo<AnimatorParameterHash>& type) {
    type.Extends<VariableOf<std::string>>();
    type.Field("animatorHash", &AnimatorParameterHash::m_AnimatorHash);
    type.Field("isUsedOnce", &AnimatorParameterHash::m_IsUsedOnce);
    type.Field("boolValue", &AnimatorParameterHash::m_BoolValue);
    type.Operation("Reset", &AnimatorParameterHash::Reset);
}

void AnimatorParameterHash::SetBool(Animator& animator, bool value) {
    // After a Reset, setting true, true, false sends the first and the last. m_IsUsedOnce is
    // needed because m_BoolValue starts as false, and a first false would otherwise count as a
    // repeat.
    if (m_IsUsedOnce && value == m_BoolValue) return;
    animator.SetBool(m_AnimatorHash, value);
    m_IsUsedOnce = true;
    m_BoolValue = value;
}

void AnimatorParameterHash::OnInspectorChanged() {
    if (!EditorValue().empty()) m_AnimatorHash = Animator::StringToHash(EditorValue());
}

}  // namespace OrrinCommon::inline Presentation
