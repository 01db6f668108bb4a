#pragma once

#include "engine/content/TypeRegistry.h"

namespace BoardManagement {

/// Makes the classes of the merge board known to content.
void RegisterBoardTypes(Engine::TypeRegistry& types);

}  // namespace BoardManagement
