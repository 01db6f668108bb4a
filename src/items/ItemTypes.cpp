/*
 * Adds the item model's components, templates, manager, runtime database and initial save to the
 * type registry it is given.
 */
#include "items/ItemTypes.h"

#include "engine/content/TypeInfo.h"
#include "items/components/ChainMember.h"
#include "items/components/Draggable.h"
#include "items/components/Mock.h"
#include "items/database/RuntimeDatabase.h"
#include "items/instance/ItemManager.h"
#include "items/saves/InitialSave.h"
#include "items/templates/ItemChain.h"
#include "items/templates/ItemTemplate.h"

namespace BoardManagement {

void RegisterItemTypes(Engine::TypeRegistry& types) {
    // Components share this call, so a new component class that content should name belongs in it.
    types.Add<ChainMember, Draggable, ComponentImplementations::Mock>();
    types.Add<ItemChain, ItemTemplate>();
    types.Add<ItemManager>();
    types.Add<AssetManagement::RuntimeDatabase>();
    types.Add<InitialSave>();
}

}  // namespace BoardManagement
