#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/graphics/Sprite.h"
#include "engine/services/AssetReference.h"
#include "events/records/RoomEvents.h"

namespace Rooms::inline Core {

/// The stage of a room in which a chain opens. Progress stores a stage by its member name.
enum class RoomChainOrder { First = 1, Second = 2, Third = 4, Fourth = 5 };

/// One spot of a room that the player decorates: its variants and its price. Blocks are shared assets, so what the
/// tuning deal and progression write into one is seen by every holder of a reference to it.
///
///     RoomItemBlock:
///       blockName: Counter
///       blockID: 3
///       blockPos: [0, -180]
///       roomItems: [{itemId: 0, unlockType: Free, sprites: [rooms/front_bar/counter_0]}]
class RoomItemBlock final : public DataAsset {
public:
    /// No variant of the block is known to be chosen.
    static constexpr int kNoChosenVariant = 999;

    static void Describe(TypeInfo<RoomItemBlock>& type);

    /// Only a block with several variants opens the picker, and only such a block can be chosen again.
    bool IsUpgradeable() const { return roomItems.size() > 1; }

    /// Entry k is shown by child k of the block's holder.
    std::vector<RoomItem> roomItems;
    std::string blockName;
    /// The next three come from the tuning table when the room is shown.
    PaymentType unlockType = PaymentType::Gold;
    int cost = 0;
    /// Paid once, when the block is bought; choosing a variant again earns nothing.
    int xpEarnAmount = 0;
    /// In the world; the unlock panel and the buttons for choosing again stand over it.
    Vec3 blockPos{};
    int currentUnlockedItemId = kNoChosenVariant;
    /// Unique within its room. Stored keys and the holders know the block by it.
    int blockID = 0;

protected:
    void OnLoaded() override;
};

}  // namespace Rooms::inline Core

/// One chain of a room: blocks that are bought one after another.
struct RoomChain {
    static void Describe(Engine::TypeInfo<RoomChain>& type);

    /// Unique within the room. It names the chain's keys and its panel, and stages follow the ids upwards.
    int index = 0;
    Rooms::RoomChainOrder roomChainOrder = Rooms::RoomChainOrder::First;
    std::vector<Engine::Ref<Rooms::RoomItemBlock>> roomItemBlocks;
};

/// One room of the coffee house: its chains and its scene content.
class Room final : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeInfo<Room>& type);

    /// In authored order, which is the order of the tuning deal and of every walk over the blocks.
    std::vector<RoomChain> RoomChains;
    /// A fresh copy is made each time the room is shown.
    Engine::Ref<Engine::SceneNode> roomBlueprint;
    /// Set while the completion of the room has been announced and it is still the one shown.
    bool isCompleted = false;
};

/// Marks the background of a room's content. Nothing looks for it.
class RoomBackgroundHolder final : public Engine::SceneBehaviour {};

namespace Rooms::inline Data {

/// One row of the cost tuning table.
struct RoomData {
    struct ItemData {
        static void Describe(TypeInfo<ItemData>& type);

        int blockCost = 0;
        int xpEarnAmount = 0;
    };

    static void Describe(TypeInfo<RoomData>& type);

    PaymentType unlockType = PaymentType::Gold;
    ItemData itemData;
};

/// The cost tuning table, whose rows are dealt out to the blocks of a room when it is shown.
class RoomDataContainer final : public DataAsset {
public:
    static void Describe(TypeInfo<RoomDataContainer>& type);

    /// The authors' source of the table; the game does not read it.
    std::string roomDataJson;
    std::vector<RoomData> roomData;
};

/// The rooms of the game in their order, with the pictures that stand for them until they are finished.
class RoomIterationVariant final : public DataAsset {
public:
    static void Describe(TypeInfo<RoomIterationVariant>& type);

    std::vector<AssetReference<Room>> rooms;
    std::vector<AssetReference<Sprite>> previews;
    /// Entry k is the first row of the tuning table that room k uses.
    std::vector<int> roomIterationVarIndexes;
};

}  // namespace Rooms::inline Data
