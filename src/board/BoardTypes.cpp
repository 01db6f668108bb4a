#include "board/BoardTypes.h"

#include "engine/content/TypeInfo.h"

namespace BoardManagement {

void RegisterBoardTypes(Engine::TypeRegistry& /*types*/) {}

}  // namespace BoardManagement
