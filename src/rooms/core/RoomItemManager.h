#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/services/AssetCatalogue.h"
#include "events/records/RoomEvents.h"
#include "events/saving/SerializationContext.h"
#include "framework/events/GameEvent.h"
#include "framework/singletons/SingletonBehaviour.h"
#include "framework/variables/VariableKinds.h"
#include "rooms/data/RoomData.h"

namespace Rooms::inline Core {

/// Room progression: loads the room list, the tuning table and the current room through the asset catalogue, shows
/// the room, offers the next block of every open chain, counts the blocks bought, moves the room through its stages,
/// announces a finished room and moves on to the next one when asked.
///
/// It lives with the room scene for the whole run and never unregisters.
class RoomItemManager final : public SingletonBehaviourOf<RoomItemManager> {
public:
    static constexpr std::string_view kCurrentRoomIndexKey = "current_room_index";
    static constexpr std::string_view kRoomCountKey = "room_count";
    static constexpr std::string_view kFinishedChainCountKey = "finished_chain_count";
    static constexpr std::string_view kAllRoomsCompletedKey = "all_rooms_completed";
    static constexpr std::string_view kRecustomizeHintShownKey = "room_recust_tut_shown";

    static void Describe(TypeInfo<RoomItemManager>& type);

    /// Counted from 0. Writing commits at once.
    static int CurrentRoomIndex();
    static void SetCurrentRoomIndex(int index);
    /// From the manager's creation until the first room is shown or a load fails.
    static bool IsLoadingRoom();

    static std::string ChainOrderKey(int room);
    static std::string ChainPositionKey(int room, int chain);
    static std::string ChosenVariantKey(int room, int blockId);

    /// The room shown, if any.
    Ref<Room> CurrentRoom() const { return m_CurrentRoom; }
    Ref<SceneNode> CurrentRoomNode() const { return m_CurrentRoomNode; }
    /// Whether the chain opens in the current stage and still has a block to buy.
    bool IsChainOffering(int chainId) const;

    /// The tuning deal: the rows from `firstRow` on, one to each block in chain and block order. A chain that finds
    /// the rows used up keeps the values it has.
    static void DealRows(Room& room, const std::vector<RoomData>& rows, int firstRow);

private:
    void OnCreate() override;
    void OnStart() override;

    void LoadRoomList();
    void OnRoomListLoaded(AsyncStatus status, Ref<RoomIterationVariant> variant);
    void OnTableLoaded(AsyncStatus status, Ref<RoomDataContainer> table);
    void LoadCurrentRoom();
    void OnCurrentRoomLoaded(int index, AsyncStatus status, Ref<Room> room);
    void ShowLoadedRoom(int index);
    void LoadFailed(std::string_view name);

    /// The tuning deal for the current room.
    void SetIterationValues(Room& room) const;
    void InitializeRoom();
    void GroupChains(const Room& room);
    void RestoreVariants() const;
    void OpenChainsOfStage() const;
    void InitCurrentChain(int chainId) const;
    void ShowRecustomizeHintIfDue() const;

    void OnUnlockRoomItem(UnlockRoomItemEvent& evt);
    void SwitchStage(int finishedChainId);
    /// Unless another room has been set up meanwhile.
    void OpenChainLater(int chainId, float delay);
    void CheckCompletion();
    void OnUnlockNewRoom(UnlockNewRoomEvent& evt);
    void MoveToNextRoom();
    void ResetRoomCounts();
    void DownloadOtherRooms() const;
    void OnLevelChange(int32_t level);

    void OnDebugOptionsRequested(const std::any& args);
    void OnDebugSwitchRoom(RoomDebug::DebugSwitchRoomEvent& evt);
    void OnDebugUnlockAllItems(RoomDebug::DebugUnlockAllItemsEvent& evt);

    int ChainPosition(int chainId) const;
    int BlockCountOf(int chainId) const;
    const std::vector<Ref<RoomItemBlock>>* BlocksOf(int chainId) const;

    AssetReference<RoomIterationVariant> m_CartoonIterationVariant;
    AssetReference<RoomDataContainer> m_RoomDataContainerRef;
    Ref<GameEvent> m_DebugOptionsEventRooms;

    std::vector<AssetReference<Room>> m_RoomRefs;
    std::vector<Ref<Room>> m_Rooms;
    Ref<RoomIterationVariant> m_CurrentVariant;
    Ref<RoomDataContainer> m_RoomDataContainer;
    std::map<int, std::vector<Ref<RoomItemBlock>>> m_RoomBlocksByIndex;
    std::map<int, RoomChainOrder> m_ChainOrdersByChainIds;
    std::map<RoomChainOrder, std::vector<int>> m_RoomChainsbyRoomChainOrder;
    SerializationContext* m_SerializationContext = nullptr;
    Ref<IntVariable> m_MaxChainIterationCount;
    Ref<IntVariable> m_TotalUnlockedItem;
    Ref<IntVariable> m_Level;
    int m_UniqueRoomCount = 0;
    int m_CurrentFinishedChainCount = 0;
    float m_PanelSpawnDelay = 0.7F;
    Ref<SceneNode> m_CurrentRoomNode;
    Ref<Room> m_CurrentRoom;
    RoomChainOrder m_CurrentRoomChainOrder = RoomChainOrder::First;
    bool m_IsLoadingRoom = true;
    /// Counts the set-ups, so that what was scheduled for one room is not done in the next.
    unsigned m_SetUpCount = 0;
    /// While a room keeps failing to load, the player is told once, so that the rest of the game stays playable.
    bool m_FailureShown = false;
};

}  // namespace Rooms::inline Core
