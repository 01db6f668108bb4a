#pragma once

#include "engine/content/TypeRegistry.h"

namespace Core {

/// Makes the classes of the shell known to content.
void RegisterShellTypes(Engine::TypeRegistry& types);

}  // namespace Core
