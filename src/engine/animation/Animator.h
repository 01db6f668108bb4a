#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/content/BindableEvent.h"
#include "engine/scene/SceneBehaviour.h"

namespace Engine {

/// Named parameters through which code steers a node's animation. Content wires each to what it should do:
///
///     Animator:
///       triggers: {Ring: {call: AudioSource.Play}}
///       bools: {Lit: {target: ./Glow, call: SceneNode.SetActive}}
///
/// Setting a parameter that it does not have logs a warning.
class Animator final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<Animator>& type);

    /// What a parameter is known by. The same name gives the same hash in every run.
    static int32_t StringToHash(std::string_view name);

    void SetTrigger(int32_t hash);
    void SetBool(int32_t hash, bool value);
    void SetFloat(int32_t hash, float value);

private:
    template <class... Value>
    using Parameters = std::map<std::string, BindableEvent<Value...>>;

    template <class... Value>
    void Set(Parameters<Value...>& parameters, int32_t hash, Value... value);

    Parameters<> m_Triggers;
    Parameters<bool> m_Bools;
    Parameters<float> m_Floats;
};

}  // namespace Engine
