#pragma once

#include "events/Namespaces.h"
#include "framework/variables/VariableKinds.h"

namespace Sandbox {

/// The hidden developer mode, for the features that behave differently in it.
class SandboxMode {
public:
    static bool Enabled() { return Variable()->Value(); }
    static Ref<BoolVariable> Variable() { return Var::Get<BoolVariable>("SandboxModeEnabled"); }
};

}  // namespace Sandbox
