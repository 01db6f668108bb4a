#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "framework/singletons/Module.h"
#include "framework/variables/Variable.h"

namespace OrrinCommon::inline Modules {

/// The tables behind the lookups of `Variable`.
class VariablesModule final : public Module<VariablesModule> {
    friend class Variables::Variable;

    std::unordered_map<int32_t, Ref<Variable>> m_Variables;
    /// The store-bound ones, in the order in which they are saved.
    std::vector<Ref<Variable>> m_PrefsVariables;
    bool m_IsInitialized = false;
};

}  // namespace OrrinCommon::inline Modules
