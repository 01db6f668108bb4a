#pragma once

#include "engine/content/TypeRegistry.h"

namespace Rooms {

/// Makes the classes of the rooms known to content.
void RegisterRoomTypes(Engine::TypeRegistry& types);

}  // namespace Rooms
