#include "economy/EconomyTypes.h"

#include "engine/content/TypeInfo.h"

namespace ResourceManagement {

void RegisterEconomyTypes(Engine::TypeRegistry& /*types*/) {}

}  // namespace ResourceManagement
