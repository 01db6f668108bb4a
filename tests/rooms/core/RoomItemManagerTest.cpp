#include <filesystem>

#include "engine/services/AssetCatalogue.h"
#include "engine/services/Outages.h"
#include "rooms/RoomsTest.h"

namespace Rooms {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RoomItemManagerTest : public RoomsTest {};

TEST_F(RoomItemManagerTest, ANewPlayerGetsTheFirstRoomWithItsFirstChainOnOffer) {
    Launch();
    EXPECT_TRUE(RoomItemManager::IsLoadingRoom());
    ShowRoom();
    EXPECT_FALSE(RoomItemManager::IsLoadingRoom());
    EXPECT_EQ(Saved("room_count"), 2);
    EXPECT_EQ(RoomSize().Value(), 6);
    EXPECT_EQ(Bought().Value(), 0);
    // The panels wait two frames after the room is shown, so that its blocks have started.
    EXPECT_THAT(m_Panels, IsEmpty());
    Step(2);
    EXPECT_THAT(m_Panels, ElementsAre("0 Sign"));
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "room data container loaded"), 1);

    // The table's rows are dealt to the blocks in chain and block order.
    for (const auto& [name, row] : {std::pair("Sign", 0), std::pair("Sofa", 1), std::pair("Lamp", 2),
                                    std::pair("Rug", 3), std::pair("Vase", 4), std::pair("Clock", 5)}) {
        EXPECT_EQ(Block("A", name)->cost, 100 + row) << name;
        EXPECT_EQ(Block("A", name)->xpEarnAmount, row) << name;
    }
}

TEST_F(RoomItemManagerTest, PurchasesWalkTheChainsThroughTheStagesToTheFinishedRoom) {
    LaunchAndShow();
    Forget();

    Buy("A", "Sign", 0);
    EXPECT_EQ(Saved(RoomItemManager::ChainPositionKey(0, 0)), 1);
    EXPECT_EQ(Bought().Value(), 1);
    Play(0.6);
    EXPECT_THAT(m_Panels, IsEmpty());
    Play(0.2);
    EXPECT_THAT(m_Panels, ElementsAre("0 Sofa"));

    // The last block of the only chain of the first stage opens both chains of the second, one after the other.
    m_Panels.clear();
    Buy("A", "Sofa", 0, 2);
    EXPECT_EQ(Store().GetString(RoomItemManager::ChainOrderKey(0)), "Second");
    EXPECT_EQ(Saved("finished_chain_count"), 0);
    Play(0.8);
    EXPECT_THAT(m_Panels, ElementsAre("1 Lamp"));
    Play(0.7);
    EXPECT_THAT(m_Panels, ElementsAre("1 Lamp", "2 Rug"));

    // A finished chain that leaves another open one in its stage announces nothing.
    m_Panels.clear();
    Buy("A", "Lamp", 1);
    EXPECT_EQ(Saved("finished_chain_count"), 1);
    Buy("A", "Rug", 2, 1);
    Play(2);
    EXPECT_THAT(m_Panels, ElementsAre("2 Vase"));
    Buy("A", "Vase", 2);
    EXPECT_EQ(Store().GetString(RoomItemManager::ChainOrderKey(0)), "Third");
    Play(0.8);
    EXPECT_THAT(m_Panels, ElementsAre("2 Vase", "3 Clock"));
    EXPECT_THAT(m_Completions, IsEmpty());

    // The last stage switches nothing; the count alone finishes the room.
    Buy("A", "Clock", 3);
    EXPECT_EQ(Store().GetString(RoomItemManager::ChainOrderKey(0)), "Third");
    EXPECT_THAT(m_Completions, ElementsAre("0 next"));
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Analytics: unlocked_room_item"), 6);

    // Choosing again in recustomise mode counts nothing and cannot finish the room twice.
    Buy("A", "Sofa", 4, 1, /*recustomize=*/true);
    EXPECT_EQ(Bought().Value(), 6);
    EXPECT_THAT(m_Completions, ElementsAre("0 next"));
}

TEST_F(RoomItemManagerTest, ARestartTakesTheBoughtCountFromTheChainsAndReopensTheStoredStage) {
    LaunchAndShow();
    Buy("A", "Sign", 0);
    Buy("A", "Sofa", 0, 1);
    Buy("A", "Lamp", 1);
    Play(2);
    // A kill in the second before the variables were saved leaves the count behind the chains.
    Bought().SetValue(1);
    Variable::SavePrefsStore();
    Step();
    Relaunch();
    Launch();
    ShowRoom();
    EXPECT_EQ(Bought().Value(), 3);
    EXPECT_THAT(m_Panels, IsEmpty());
    Step(2);
    EXPECT_THAT(m_Restored, ElementsAre("Sign", "Sofa", "Lamp"));
    // Chain 1 is finished; only the stage's other chain is offered.
    EXPECT_THAT(m_Panels, ElementsAre("2 Rug"));
    EXPECT_TRUE(Manager().IsChainOffering(2));
    EXPECT_FALSE(Manager().IsChainOffering(1));
    EXPECT_FALSE(Manager().IsChainOffering(0));
}

TEST_F(RoomItemManagerTest, AFinishedRoomIsAnnouncedAgainAtEachSetUpUntilThePlayerMovesOn) {
    LaunchAndShow();
    for (const auto& [name, chain] : {std::pair("Sign", 0), std::pair("Sofa", 0), std::pair("Lamp", 1),
                                      std::pair("Rug", 2), std::pair("Vase", 2), std::pair("Clock", 3)}) {
        Buy("A", name, chain);
    }
    Play(3);
    Variable::SavePrefsStore();
    Relaunch();
    Launch();
    ShowRoom();
    // At once, before the variants are restored.
    EXPECT_THAT(m_Completions, ElementsAre("0 next"));
    EXPECT_THAT(m_Restored, IsEmpty());

    UnlockNewRoomEvent::Get().SendGlobal();
    Play(0.9);
    EXPECT_EQ(RoomItemManager::CurrentRoomIndex(), 0);
    Play(0.2);
    EXPECT_EQ(RoomItemManager::CurrentRoomIndex(), 1);
    EXPECT_EQ(Bought().Value(), 0);
    EXPECT_EQ(Saved("finished_chain_count"), 0);
    EXPECT_FALSE(AssetCatalogue::Get().Loaded(AssetReference<Room>("Rooms/A/Room")));
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Analytics: room_unlocked"), 1);
    Step(4);
    EXPECT_EQ(RoomSize().Value(), 1);
    EXPECT_THAT(m_Panels, ElementsAre("0 Door"));
    EXPECT_TRUE(Manager().CurrentRoomNode()->Find("Door"));

    // The last room has no next one, and moving on from it leaves it on screen.
    Buy("B", "Door", 0);
    EXPECT_THAT(m_Completions, ElementsAre("0 next", "1 last"));
    UnlockNewRoomEvent::Get().SendGlobal();
    Play(1.1);
    EXPECT_TRUE(Store().GetBool("all_rooms_completed", false));
    EXPECT_EQ(RoomItemManager::CurrentRoomIndex(), 2);
    EXPECT_TRUE(Manager().CurrentRoomNode());

    // After the last room a restart shows nothing, and says nothing is wrong.
    Step();
    Relaunch();
    Launch();
    Step(6);
    EXPECT_FALSE(Manager().CurrentRoomNode());
    EXPECT_FALSE(RoomItemManager::IsLoadingRoom());
}

TEST_F(RoomItemManagerTest, DamagedProgressIsLoggedAndOpensNothing) {
    struct Case {
        const char* key;
        const char* value;
        const char* complaint;
    };
    for (const Case& damage : {Case{"current_room_index", "7", "The stored room index 7 names no room"},
                               Case{"current_room_index", "-2", "The stored room index -2 names no room"},
                               Case{"0_room_chain_order", "Fifth", "Room 0 has no stage named 'Fifth'"}}) {
        Store().SetString(damage.key, damage.value);
        Store().Push();
        Step();
        Relaunch();
        LaunchAndShow();
        EXPECT_THAT(m_Panels, IsEmpty()) << damage.key;
        EXPECT_EQ(m_Log.Take(LogLevel::Error, damage.complaint), 1) << damage.key;
        EXPECT_FALSE(RoomItemManager::IsLoadingRoom());
        Store().Clear();
        Store().Push();
    }
}

TEST_F(RoomItemManagerTest, ARoomThatFailsToLoadIsRetriedWhileThePlayerIsToldOnce) {
    Launch();
    for (int frame = 0; frame < 10 && !m_Log.Take(LogLevel::Message, "room data container loaded"); ++frame) Step();
    Outages::Begin(OutsideService::AssetCatalogue);
    Step(30);
    EXPECT_GE(m_Log.Take(LogLevel::Exception, "Failed to load current room"), 4);
    EXPECT_EQ(m_Popups.size(), 1);
    EXPECT_FALSE(RoomItemManager::IsLoadingRoom());

    Outages::End(OutsideService::AssetCatalogue);
    Step(12);
    m_Log.Take(LogLevel::Exception, "Failed to load current room");
    EXPECT_THAT(m_Panels, ElementsAre("0 Sign"));
    EXPECT_EQ(m_Popups.size(), 1);
}

TEST_F(RoomItemManagerTest, TheRoomListFailsOnceAndForAll) {
    Outages::Begin(OutsideService::AssetCatalogue);
    Launch();
    Step(30);
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "Failed to load room iteration variant"), 1);
    EXPECT_EQ(m_Popups.size(), 1);
    EXPECT_FALSE(RoomItemManager::IsLoadingRoom());
    Outages::End(OutsideService::AssetCatalogue);
    Step(30);
    EXPECT_THAT(m_Panels, IsEmpty());
}

TEST_F(RoomItemManagerTest, TheTuningDealRunsOnAcrossChainsAndLeavesWhatItCannotReach) {
    LaunchAndShow();
    Room& room = *Resources::Load<Room>("Rooms/A/Room");
    // The chains hold 2, 1, 2 and 1 blocks; six rows from row 3 reach the first four blocks.
    std::vector<Data::RoomData> rows(7);
    for (size_t r = 0; r < rows.size(); ++r) {
        rows[r].itemData.blockCost = static_cast<int>(r);
        rows[r].unlockType = r % 2 ? PaymentType::Diamond : PaymentType::Rewarded;
    }
    RoomItemManager::DealRows(room, rows, 3);
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Item index is greater than data count"), 2);
    for (const auto& [name, cost] : {std::pair("Sign", 3), std::pair("Sofa", 4), std::pair("Lamp", 5),
                                     std::pair("Rug", 6), std::pair("Vase", 104), std::pair("Clock", 105)}) {
        EXPECT_EQ(Block("A", name)->cost, cost) << name;
    }
    EXPECT_EQ(Block("A", "Sofa")->unlockType, PaymentType::Rewarded);
    EXPECT_EQ(Block("A", "Lamp")->unlockType, PaymentType::Diamond);

    // A chain without blocks takes no row and says nothing, even once the rows are used up.
    Room empty;
    empty.RoomChains = {RoomChain{.index = 0}, RoomChain{.index = 1}};
    RoomItemManager::DealRows(empty, rows, 9);
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Item index is greater than data count"), 0);

    EXPECT_FALSE(Block("A", "Sign")->IsUpgradeable());
    EXPECT_TRUE(Block("A", "Rug")->IsUpgradeable());
    EXPECT_FALSE(RoomItemBlock().IsUpgradeable());
}

TEST_F(RoomItemManagerTest, TheDeveloperSwitchClearsTheCountAndKeepsTheRoomsChains) {
    LaunchAndShow();
    Buy("A", "Sign", 0);
    Forget();
    RoomDebug::DebugSwitchRoomEvent::Get(4).SendGlobal();
    EXPECT_EQ(RoomItemManager::CurrentRoomIndex(), 1);
    EXPECT_EQ(Bought().Value(), 0);
    Step(6);
    EXPECT_THAT(m_Panels, ElementsAre("0 Door"));
    RoomDebug::DebugSwitchRoomEvent::Get(1).SendGlobal();
    Step(6);
    EXPECT_EQ(Saved(RoomItemManager::ChainPositionKey(0, 0)), 1);
    EXPECT_THAT(m_Panels, ElementsAre("0 Door", "0 Sofa"));
}

TEST_F(RoomItemManagerTest, ARoomThatTheContentCannotShowIsLoggedAndLeftUnshown) {
    WriteContent("data/Rooms/List.yaml", R"(RoomIterationVariant:
  rooms: [Rooms/A/Room, Rooms/B/Room]
  previews: [icons/unknown, icons/unknown]
  roomIterationVarIndexes: [0]
)");
    LaunchAndShow();
    RoomDebug::DebugSwitchRoomEvent::Get(2).SendGlobal();
    ShowRoom();
    Step(6);
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "Room 1 cannot be shown"), 1);
    EXPECT_FALSE(RoomItemManager::IsLoadingRoom());
    EXPECT_THAT(m_Panels, ElementsAre("0 Sign"));
}

}  // namespace
}  // namespace Rooms
