#include "board/BoardTypes.h"

#include "board/core/BoardGridManager.h"
#include "board/core/BoardSlot.h"
#include "engine/content/TypeInfo.h"

namespace BoardManagement {

void RegisterBoardTypes(Engine::TypeRegistry& types) {
    types.Add<BoardSlot, BoardGridManager>();
}

}  // namespace BoardManagement
