#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/Framework.h"

namespace OrrinCommon::inline Utilities {

/// Marks a place in a scene for its authors. It does nothing in the running game.
class DebugSphere final : public SceneBehaviour {};

}  // namespace OrrinCommon::inline Utilities
