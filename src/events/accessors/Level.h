#pragma once

#include "events/Namespaces.h"
#include "framework/variables/VariableKinds.h"

namespace LevelProgression {

/// The player's level, for every feature to read.
class Level {
public:
    static int Current() { return Variable()->Value(); }
    /// For listening to its changes.
    static Ref<IntVariable> Variable() { return Var::Get<IntVariable>("Level"); }
};

}  // namespace LevelProgression
