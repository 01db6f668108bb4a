#include <algorithm>
#include <set>

#include "engine/content/Blueprint.h"
#include "rooms/RoomsTest.h"
#include "rooms/core/RoomItemBlockHolder.h"

namespace Rooms {
namespace {

/// The shipped rooms keep the rules that progression and the room screen rely on.
class RoomContentTest : public RoomsTest {
protected:
    RoomContentTest() { UseGameContent(); }
};

TEST_F(RoomContentTest, EveryRoomCanBeWalkedToItsEndAndShowsEveryLook) {
    const Ref<Data::RoomIterationVariant> list = Resources::Load<Data::RoomIterationVariant>("Rooms/List");
    const Ref<Data::RoomDataContainer> table = Resources::Load<Data::RoomDataContainer>("Rooms/Table");
    ASSERT_TRUE(list && table);
    ASSERT_EQ(list->roomIterationVarIndexes.size(), list->rooms.size());
    ASSERT_EQ(list->previews.size(), list->rooms.size());
    // A block whose price the player has pings the room, which would draw a new player away from the board's tutorial.
    EXPECT_NE(table->roomData.at(static_cast<size_t>(list->roomIterationVarIndexes.at(0))).unlockType,
              PaymentType::Free);

    for (size_t k = 0; k < list->rooms.size(); ++k) {
        const std::string& name = list->rooms[k].Key();
        const Ref<Room> room = Resources::Load<Room>(name);
        ASSERT_TRUE(room) << name;

        std::set<int> ids;
        std::set<PaymentType> payments;
        int blocks = 0;
        int threeLooks = 0;
        // Indexes, stages, block ids, the picker's slots, the free variant and the rows of the price table are
        // check-content's; this is the balance of each room.
        for (const RoomChain& chain : room->RoomChains) {
            for (const Ref<RoomItemBlock>& block : chain.roomItemBlocks) {
                const auto row = static_cast<size_t>(list->roomIterationVarIndexes[k]) + static_cast<size_t>(blocks);
                ASSERT_LT(row, table->roomData.size()) << name << " " << block->blockName;
                payments.insert(table->roomData[row].unlockType);
                ++blocks;
                ids.insert(block->blockID);
                threeLooks += block->roomItems.size() == 3 ? 1 : 0;
                for (size_t v = 0; v < block->roomItems.size(); ++v) {
                    EXPECT_EQ(block->roomItems[v].itemId, static_cast<int>(v)) << block->blockName;
                    EXPECT_FALSE(block->roomItems[v].sprites.empty()) << block->blockName;
                    payments.insert(block->roomItems[v].unlockType);
                }
            }
        }
        EXPECT_GE(blocks, 8) << name;
        EXPECT_GE(threeLooks * 2, blocks) << name;
        EXPECT_EQ(payments.size(), 4) << name;

        // Each block has its holder straight below the room, with a child for each look and a placeholder.
        std::set<int> held;
        for (const auto& child : room->roomBlueprint->Children()) {
            const Ref<RoomItemBlockHolder> holder = child->GetComponent<RoomItemBlockHolder>();
            if (!holder) continue;
            EXPECT_TRUE(held.insert(holder->Block()->blockID).second) << child->Name();
            EXPECT_EQ(child->ChildCount(), static_cast<int>(holder->Block()->roomItems.size())) << child->Name();
            EXPECT_TRUE(room->roomBlueprint->Find("Worn" + child->Name())) << child->Name();
        }
        EXPECT_EQ(held, ids) << name;
    }
}

}  // namespace
}  // namespace Rooms
