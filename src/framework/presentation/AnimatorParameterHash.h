#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "framework/variables/VariableOf.h"

namespace OrrinCommon::inline Presentation {

/// An animator parameter named once in content, so that code and events can set it without knowing the name:
///
///     AnimatorParameterHash: {editorValue: Open}
///
/// Its hash is taken from the name when the asset is read; an asset without a name keeps the `animatorHash` it was
/// given. It is never kept in the settings store.
class AnimatorParameterHash final : public VariableOf<std::string> {
public:
    static void Describe(TypeInfo<AnimatorParameterHash>& type);

    /// The parameter's hash, not that of the asset's own name, which `Variable::Hash` gives.
    int32_t Hash() const { return m_AnimatorHash; }
    void SetHash(int32_t hash) { m_AnimatorHash = hash; }

    void SetTrigger(Animator& animator) const { animator.SetTrigger(m_AnimatorHash); }
    /// Only a value that differs from the last one that it passed on reaches the animator, until `Reset`.
    void SetBool(Animator& animator, bool value);
    void Reset() { m_IsUsedOnce = false; }

    bool CanBeBoundToPrefsStore() const override { return false; }
    void OnInspectorChanged() override;

    std::string Serialize() const override { return Value(); }
    void Deserialize(std::string_view text) override { SetValueWithoutNotify(std::string(text)); }

private:
    int32_t m_AnimatorHash = 0;
    bool m_IsUsedOnce = false;
    bool m_BoolValue = false;
};

}  // namespace OrrinCommon::inline Presentation
