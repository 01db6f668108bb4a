/*
 * Passes a value set by hash on to the event that content has wired to the parameter of that name.
 * Triggers, bools and floats are looked up separately, so one name may occur in each.
 */
#include "engine/animation/Animator.h"

#include "engine/content/TypeInfo.h"
#include "engine/core/Hash.h"
#include "engine/core/Log.h"

namespace Engine {

void Animator::Describe(TypeInfo<Animator>& type) {
    type.Field("triggers", &Animator::m_Triggers);
    type.Field("bools", &Animator::m_Bools);
    type.Field("floats", &Animator::m_Floats);
}

int32_t Animator::StringToHash(std::string_view name) {
    return HashOfName(name);
}

template <class... Value>
void Animator::Set(Parameters<Value...>& parameters, int32_t hash, Value... value) {
    for (auto& [name, event] : parameters) {
        // Names are hashed anew on each call, and the first match ends the search.
        if (StringToHash(name) == hash) return event.Invoke(value...);
    }
    Log::Warning("The animator of {} has no such parameter: {}", Node().Path(), hash);
}

void Animator::SetTrigger(int32_t hash) {
    Set(m_Triggers, hash);
}

void Animator::SetBool(int32_t hash, bool value) {
    Set(m_Bools, hash, value);
}

void Animator::SetFloat(int32_t hash, float value) {
    Set(m_Floats, hash, value);
}

}  // namespace Engine
