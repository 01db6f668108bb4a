#include "items/ItemTypes.h"

#include "engine/content/TypeInfo.h"

namespace BoardManagement {

void RegisterItemTypes(Engine::TypeRegistry& types) {
    types.Add<>();
}

}  // namespace BoardManagement
