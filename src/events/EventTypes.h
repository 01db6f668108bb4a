#pragma once

#include "engine/content/TypeRegistry.h"

namespace Events {

/// Makes the bus, the initial save and the global settings known to content.
void RegisterEventTypes(Engine::TypeRegistry& types);

}  // namespace Events
