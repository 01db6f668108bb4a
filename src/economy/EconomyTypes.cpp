#include "economy/EconomyTypes.h"

#include "economy/resources/ResourceManager.h"
#include "engine/content/TypeInfo.h"

namespace ResourceManagement {

void RegisterEconomyTypes(Engine::TypeRegistry& types) {
    types.Add<ResourceManager>();
}

}  // namespace ResourceManagement
