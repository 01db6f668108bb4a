#pragma once

#include "engine/content/TypeRegistry.h"

namespace BoardManagement {

/// Makes the classes of the item model known to content.
void RegisterItemTypes(Engine::TypeRegistry& types);

}  // namespace BoardManagement
