#pragma once

#include "engine/content/TypeRegistry.h"

namespace OrrinCommon {

/// Makes the framework's classes known to content.
void RegisterFrameworkTypes(Engine::TypeRegistry& types);

}  // namespace OrrinCommon
