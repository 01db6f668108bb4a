/*
 * Registers the fields of the room assets and tuning rows by name and, once a block is loaded,
 * links its variants back to it. Each Describe pairs a text key with a member, so a key has to
 * match the one used in authored content, as in the sample above RoomItemBlock. Run state such as
 * currentUnlockedItemId and isCompleted is not registered and begins at its default.
 */
#include "rooms/data/RoomData.h"

#include "engine/content/TypeInfo.h"

namespace Rooms::inline Core {

void RoomItem::Describe(TypeInfo<RoomItem>& type) {
    type.Field("itemId", &RoomItem::itemId);
    type.Field("unlockType", &RoomItem::unlockType);
    type.Field("sprites", &RoomItem::sprites);
    type.Field("cost", &RoomItem::cost);
}

void RoomItemBlock::Describe(TypeInfo<RoomItemBlock>& type) {
    type.Field("roomItems", &RoomItemBlock::roomItems);
    type.Field("blockName", &RoomItemBlock::blockName);
    type.Field("unlockType", &RoomItemBlock::unlockType);
    type.Field("cost", &RoomItemBlock::cost);
    type.Field("xpEarnAmount", &RoomItemBlock::xpEarnAmount);
    type.Field("blockPos", &RoomItemBlock::blockPos);
    type.Field("blockID", &RoomItemBlock::blockID);
}

// The back pointer is not a registered field, so it is filled in here. RoomUIManager::OnUnlockItem
// follows it from a variant to its block. A variant added to roomItems after this has run would
// not be linked.
void RoomItemBlock::OnLoaded() {
    for (RoomItem& item : roomItems) item.roomItemBlock = this;
}

}  // namespace Rooms::inline Core

void RoomChain::Describe(Engine::TypeInfo<RoomChain>& type) {
    type.Field("index", &RoomChain::index);
    type.Field("roomChainOrder", &RoomChain::roomChainOrder);
    type.Field("roomItemBlocks", &RoomChain::roomItemBlocks);
}

void Room::Describe(Engine::TypeInfo<Room>& type) {
    type.Field("RoomChains", &Room::RoomChains);
    type.Field("roomBlueprint", &Room::roomBlueprint);
}

namespace Rooms::inline Data {

void RoomData::ItemData::Describe(TypeInfo<ItemData>& type) {
    type.Field("blockCost", &ItemData::blockCost);
    type.Field("xpEarnAmount", &ItemData::xpEarnAmount);
}

void RoomData::Describe(TypeInfo<RoomData>& type) {
    type.Field("unlockType", &RoomData::unlockType);
    type.Field("itemData", &RoomData::itemData);
}

void RoomDataContainer::Describe(TypeInfo<RoomDataContainer>& type) {
    type.Field("roomDataJson", &RoomDataContainer::roomDataJson);
    type.Field("roomData", &RoomDataContainer::roomData);
}

void RoomIterationVariant::Describe(TypeInfo<RoomIterationVariant>& type) {
    type.Field("rooms", &RoomIterationVariant::rooms);
    type.Field("previews", &RoomIterationVariant::previews);
    type.Field("roomIterationVarIndexes", &RoomIterationVariant::roomIterationVarIndexes);
}

}  // namespace Rooms::inline Data
