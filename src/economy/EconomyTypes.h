#pragma once

#include "engine/content/TypeRegistry.h"

namespace ResourceManagement {

/// Makes the classes of the economy known to content.
void RegisterEconomyTypes(Engine::TypeRegistry& types);

}  // namespace ResourceManagement
