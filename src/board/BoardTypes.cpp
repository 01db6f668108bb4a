#include "board/BoardTypes.h"

#include "board/core/BoardGridManager.h"
#include "board/core/BoardRewardManager.h"
#include "board/core/BoardSlot.h"
#include "board/core/DescriptionManager.h"
#include "board/core/SlotActionButton.h"
#include "engine/content/TypeInfo.h"

namespace BoardManagement {

void RegisterBoardTypes(Engine::TypeRegistry& types) {
    types.Add<BoardSlot, BoardGridManager, BoardRewardManager, DescriptionManager, SlotActionButton>();
}

}  // namespace BoardManagement
