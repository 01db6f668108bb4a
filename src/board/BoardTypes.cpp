#include "board/BoardTypes.h"

#include "board/core/BoardGridManager.h"
#include "board/core/BoardSlot.h"
#include "board/sources/RechargeableSource.h"
#include "engine/content/TypeInfo.h"

namespace BoardManagement {

void RegisterBoardTypes(Engine::TypeRegistry& types) {
    types.Add<BoardSlot, BoardGridManager>();
    types.Add<RechargeableSource>();
}

}  // namespace BoardManagement
