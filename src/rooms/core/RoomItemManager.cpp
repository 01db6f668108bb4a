/*
 * Runs the player's current room, from loading its content through buying its blocks to moving on
 * to the next. Loading is a chain of callbacks: room list, cost table, current room, then
 * InitializeRoom, which builds the node and shortly afterwards restores the chosen variants and
 * offers the next block of each unfinished chain in the open stage. A purchase advances a saved
 * chain position, which leads to the next block, the next stage or completion. Most steps look up
 * the room through the saved index, so that index must be stored before LoadCurrentRoom runs.
 */
#include "rooms/core/RoomItemManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/content/TypeInfo.h"
#include "engine/core/Enum.h"
#include "engine/device/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/services/AssetCatalogue.h"
#include "events/accessors/Level.h"
#include "events/records/InterfaceEvents.h"
#include "framework/helpers/RequireFields.h"
#include "framework/helpers/Sequences.h"
#include "framework/steps/Conditional.h"
#include "rooms/core/RoomItemBlockHolder.h"
#include "rooms/ui/RoomPopups.h"
#include "shell/analytics/Analytics.h"
#include "shell/analytics/ConnectionChecker.h"
#include "shell/developer/ContextMenuManager.h"
#include "shell/navigation/SceneTransitionManager.h"
#include "shell/tutorial/Tutorial.h"

namespace Rooms::inline Core {
namespace {

using ContextMenu::ContextMenuItem;
using ContextMenu::ContextMenuManager;
using Kestrune::Analytics;
using LevelProgression::Level;
using RoomDebug::DebugSwitchRoomEvent;
using RoomDebug::DebugUnlockAllItemsEvent;
using SceneManagement::SceneId;
using SceneManagement::SceneTransitionManager;
using Tutorials::Tutorial;
using NoInternetPopupEvent = Shop::ShowPopupEvent<UI::NoInternetPopup>;

/// "Max Iteration Count" between the request for the next room and its set-up, so that nothing reads as finished.
constexpr int kNoRoomSize = 999;
/// Frames between the set-up of a room and the restore of its variants and its first panels.
constexpr int kRestoreFrames = 2;
// Frames to wait after the current room failed to load before it is requested again.
constexpr int kRetryFrames = 5;
constexpr float kNextRoomDelay = 1;
/// Downloads of the other rooms wait for a player who stays.
constexpr int kDownloadLevel = 3;
/// The recustomise hint comes when fewer blocks than this are left to buy.
constexpr int kRecustomizeHintBlocksLeft = 6;
constexpr int kRecustomizeHintLoops = 4;
constexpr std::string_view kRecustomizeHint = "Hold for 3 seconds to enable recustomize mode!";
constexpr int kDebugItemLevels = 3;

}  // namespace

void RoomItemManager::Describe(TypeInfo<RoomItemManager>& type) {
    type.Field("m_CartoonIterationVariant", &RoomItemManager::m_CartoonIterationVariant);
    type.Field("m_RoomDataContainerRef", &RoomItemManager::m_RoomDataContainerRef);
    type.Field("DebugOptionsEventRooms", &RoomItemManager::m_DebugOptionsEventRooms);
    type.Field("m_PanelSpawnDelay", &RoomItemManager::m_PanelSpawnDelay);
}

int RoomItemManager::CurrentRoomIndex() {
    return SerializationContext::Default().GetInt(kCurrentRoomIndexKey, 0);
}

// No range is checked, because an index equal to the number of rooms is a proper value: it means
// that the last room is finished.
void RoomItemManager::SetCurrentRoomIndex(int index) {
    SerializationContext& context = SerializationContext::Default();
    context.SetInt(kCurrentRoomIndexKey, index);
    context.Push();
}

bool RoomItemManager::IsLoadingRoom() {
    // Without a manager the answer is false, so callers need not check for one.
    return HasInstance() && I()->m_IsLoadingRoom;
}

std::string RoomItemManager::ChainOrderKey(int room) {
    return fmt::format("{}_room_chain_order", room);
}

// The stored number counts the blocks bought in the chain, which makes it the index of the next
// block on offer as well. Chain 5 of room 2 uses room_2_chain_5_item_index.
std::string RoomItemManager::ChainPositionKey(int room, int chain) {
    return fmt::format("room_{}_chain_{}_item_index", room, chain);
}

// RoomItemBlockHolder writes this key and RestoreVariants reads it. A changed format would lose
// the choices already saved.
std::string RoomItemManager::ChosenVariantKey(int room, int blockId) {
    return fmt::format("unlocked_room_item_id_{}_{}", room, blockId);
}

// A chain offers something while it belongs to the open stage and has a block left. In a chain of
// 4 blocks, positions 0 to 3 offer one and position 4 is finished.
bool RoomItemManager::IsChainOffering(int chainId) const {
    const auto stage = m_ChainOrdersByChainIds.find(chainId);
    if (!m_CurrentRoom || stage == m_ChainOrdersByChainIds.end() || stage->second != m_CurrentRoomChainOrder) {
        return false;
    }
    const int position = ChainPosition(chainId);
    return position >= 0 && position < BlockCountOf(chainId);
}

void RoomItemManager::OnCreate() {
    if (!SetupInstance(/*persistOnLoad=*/false)) return;
    RequireFields({{"DebugOptionsEventRooms", m_DebugOptionsEventRooms}});
    // Stays set through the whole chain of load callbacks, until InitializeRoom, a failure or an
    // index without a room clears it.
    m_IsLoadingRoom = true;
    m_SerializationContext = &SerializationContext::Default();
    m_Level = Level::Variable();
    m_Level->OnModified().AddListener(Bind<&RoomItemManager::OnLevelChange>(this));
    m_MaxChainIterationCount = Var::Get<IntVariable>("Max Iteration Count");
    m_TotalUnlockedItem = Var::Get<IntVariable>("TotalUnlockedItemCount");
    m_DebugOptionsEventRooms->AddListener(Bind<&RoomItemManager::OnDebugOptionsRequested>(this));
    GEM::AddListener(Bind<&RoomItemManager::OnDebugSwitchRoom>(this));
    GEM::AddListener(Bind<&RoomItemManager::OnDebugUnlockAllItems>(this));
    // Loading starts last because its callbacks use the save context and the two counters obtained
    // above.
    LoadRoomList();
}

void RoomItemManager::OnStart() {
    GEM::AddListener(Bind<&RoomItemManager::OnUnlockRoomItem>(this));
    GEM::AddListener(Bind<&RoomItemManager::OnUnlockNewRoom>(this));
}

void RoomItemManager::LoadRoomList() {
    AssetCatalogue::Get().Load(m_CartoonIterationVariant, Bind<&RoomItemManager::OnRoomListLoaded>(this));
}

void RoomItemManager::OnRoomListLoaded(AsyncStatus status, Ref<RoomIterationVariant> variant) {
    if (status != AsyncStatus::Succeeded || !variant) return LoadFailed("room iteration variant");
    Log::Message("room iteration container loaded");
    m_CurrentVariant = variant;
    m_RoomRefs = variant->rooms;
    // One empty slot for each room, filled when that room is loaded and emptied again when the
    // player moves on.
    m_Rooms.assign(m_RoomRefs.size(), nullptr);
    m_UniqueRoomCount = static_cast<int>(m_RoomRefs.size());
    m_SerializationContext->SetInt(kRoomCountKey, m_UniqueRoomCount);

    // Previews beyond the number of rooms are ignored. Each one loads on its own, so a failure is
    // logged without holding up the other previews or the table below.
    for (size_t k = 0; k < variant->previews.size() && k < m_RoomRefs.size(); ++k) {
        const int room = static_cast<int>(k);
        AssetCatalogue::Get().Load(variant->previews[k], {this, [room](AsyncStatus loaded, Ref<Sprite> sprite) {
                                                              if (loaded == AsyncStatus::Succeeded && sprite) {
                                                                  RoomLoadedEvent::Get(room, sprite).SendGlobal();
                                                              } else {
                                                                  Log::Exception(std::runtime_error(fmt::format(
                                                                      "Couldnt load preview of room{}", room)));
                                                              }
                                                          }});
    }
    // The table is requested from here because LoadCurrentRoom needs the list and the table
    // together.
    AssetCatalogue::Get().Load(m_RoomDataContainerRef, Bind<&RoomItemManager::OnTableLoaded>(this));
}

void RoomItemManager::OnTableLoaded(AsyncStatus status, Ref<RoomDataContainer> table) {
    if (status != AsyncStatus::Succeeded || !table) return LoadFailed("room data");
    Log::Message("room data container loaded");
    m_RoomDataContainer = table;
    LoadCurrentRoom();
}

void RoomItemManager::LoadCurrentRoom() {
    const int k = CurrentRoomIndex();
    // With 5 rooms, indexes 0 to 4 load a room, 5 ends quietly and anything else is logged.
    if (k < 0 || k >= m_UniqueRoomCount) {
        // Past the last room there is nothing left to show; any other index is a damaged save.
        if (k != m_UniqueRoomCount) {
            Log::Error("The stored room index {} names no room (saved as '{}')", k, kCurrentRoomIndexKey);
        }
        m_IsLoadingRoom = false;
        return;
    }
    const auto index = static_cast<size_t>(k);
    // A room already in memory is shown at once, without a second load request.
    if (const Ref<Room> loaded = AssetCatalogue::Get().Loaded(m_RoomRefs[index])) {
        Log::Message("current room handle is valid ? / are you on debug mode");
        m_Rooms[index] = loaded;
        return ShowLoadedRoom(k);
    }
    AssetCatalogue::Get().Load(m_RoomRefs[index], {this, [this, k](AsyncStatus status, Ref<Room> room) {
                                                       OnCurrentRoomLoaded(k, status, room);
                                                   }});
}

void RoomItemManager::OnCurrentRoomLoaded(int index, AsyncStatus status, Ref<Room> room) {
    Log::Message("room ref loaded");
    if (status != AsyncStatus::Succeeded || !room) {
        LoadFailed("current room");
        // The room itself is tried again until it loads. A failed room list or table ends the
        // chain of callbacks instead.
        Conditional::WaitFrames(kRetryFrames).Do(Bind<&RoomItemManager::LoadCurrentRoom>(this));
        return;
    }
    // Lets a later run of failures show its popup again.
    m_FailureShown = false;
    m_Rooms[static_cast<size_t>(index)] = room;
    ShowLoadedRoom(index);
}

void RoomItemManager::ShowLoadedRoom(int index) {
    try {
        SetIterationValues(*m_Rooms[static_cast<size_t>(index)]);
        InitializeRoom();
    } catch (const std::exception& error) {
        // Damaged content leaves the room unshown, and the rest of the game playable.
        m_IsLoadingRoom = false;
        Log::Exception(fmt::format("Room {} cannot be shown", index), error);
    }
    // Runs whether or not the room could be shown, so damaged content in one room does not keep
    // the others from downloading.
    DownloadOtherRooms();
}

void RoomItemManager::LoadFailed(std::string_view name) {
    m_IsLoadingRoom = false;
    Log::Exception(std::runtime_error(fmt::format("Failed to load {}", name)));
    // Retries come a few frames apart, so the popup is sent for the first failure of a run and the
    // following ones are only logged.
    if (std::exchange(m_FailureShown, true)) return;
    const bool offline = Utility::ConnectionChecker::CheckConnection() == Utility::ConnectionStatus::NoConnection;
    NoInternetPopupEvent::Get(
        UI::NoInternetPopup::Content(offline ? "Please check your internet connection" : "Something went wrong :("))
        .SendGlobal();
}

void RoomItemManager::SetIterationValues(Room& room) const {
    const auto& starts = m_CurrentVariant->roomIterationVarIndexes;
    const int k = CurrentRoomIndex();
    if (k < 0 || static_cast<size_t>(k) >= starts.size()) {
        throw std::out_of_range(fmt::format("The room list has no first row for room {}", k));
    }
    // The variant's list holds, for each room, the table row where its blocks begin. With starts
    // of 0 and 12, room 1 is dealt rows from 12 on. A missing entry throws, and ShowLoadedRoom
    // catches it.
    DealRows(room, m_RoomDataContainer->roomData, starts[static_cast<size_t>(k)]);
}

// Rows are matched to blocks purely by order. From first row 12, a chain of 3 blocks takes rows 12
// to 14 and a following chain of 2 takes 15 and 16, so reordering chains or blocks changes their
// costs. A negative first row counts as 0.
void RoomItemManager::DealRows(Room& room, const std::vector<RoomData>& rows, int firstRow) {
    size_t row = static_cast<size_t>(std::max(firstRow, 0));
    for (const RoomChain& chain : room.RoomChains) {
        for (const Ref<RoomItemBlock>& block : chain.roomItemBlocks) {
            if (row >= rows.size()) {
                Log::Message("Item index is greater than data count");
                // Leaves this chain only, but the row number stays past the end, so later blocks
                // also keep the values they had.
                break;
            }
            if (block) {
                block->cost = rows[row].itemData.blockCost;
                block->xpEarnAmount = rows[row].itemData.xpEarnAmount;
                block->unlockType = rows[row].unlockType;
            }
            // An empty block uses up its row too, which keeps the blocks after it aligned with the
            // table.
            ++row;
        }
    }
}

void RoomItemManager::InitializeRoom() {
    // Cleared before anything below can return or throw, so the manager cannot stay in the loading
    // state.
    m_IsLoadingRoom = false;
    if (m_CurrentRoomNode) Destroy(m_CurrentRoomNode);
    m_CurrentRoomNode = nullptr;
    // While this is empty, purchases and completion checks are ignored.
    m_CurrentRoom = nullptr;
    const int k = CurrentRoomIndex();
    if (k < 0 || k >= m_UniqueRoomCount) return;

    m_CurrentRoom = m_Rooms[static_cast<size_t>(k)];
    // The room object may still carry the flag from an earlier visit, and CheckCompletion would
    // then stay silent.
    m_CurrentRoom->isCompleted = false;
    if (m_CurrentRoom->roomBlueprint) m_CurrentRoomNode = &Instantiate(*m_CurrentRoom->roomBlueprint, &Node());

    const std::string stage = m_SerializationContext->GetString(ChainOrderKey(k), "First");
    const auto parsed = ParseEnum<RoomChainOrder>(stage);
    if (!parsed) Log::Error("Room {} has no stage named '{}'", k, stage);
    // No chain has stage 0, so an unknown stage opens nothing.
    m_CurrentRoomChainOrder = parsed.value_or(static_cast<RoomChainOrder>(0));
    // One key serves whichever room is current, which is why changing the room or the stage has to
    // reset it.
    m_CurrentFinishedChainCount = m_SerializationContext->GetInt(kFinishedChainCountKey, 0);
    GroupChains(*m_CurrentRoom);

    // The count of bought blocks is saved up to a second after the chain positions, so it is taken from them.
    int bought = 0;
    for (const auto& [chainId, blocks] : m_RoomBlocksByIndex) {
        // A damaged position cannot push the total outside the room's size. In chains of 4 and 3
        // blocks, saved positions 9 and 1 count as 4 + 1 = 5.
        bought += std::clamp(ChainPosition(chainId), 0, static_cast<int>(blocks.size()));
    }
    m_TotalUnlockedItem->SetValue(bought);

    // The wait gives the new holders time to register for the restore event in OnStart. The set-up
    // number is raised and captured here, so if another room is set up meanwhile, the older
    // callback does nothing.
    Conditional::WaitFrames(kRestoreFrames).Do({this, [this, setUp = ++m_SetUpCount] {
                                                    if (setUp != m_SetUpCount) return;
                                                    RestoreVariants();
                                                    OpenChainsOfStage();
                                                }});
    // Completion is not saved as a flag of its own. A room whose blocks were all bought in an
    // earlier session is announced as completed again here.
    CheckCompletion();
}

// Builds the lookups from chain id to blocks, from chain id to stage and from stage to chain ids.
// Ids must be unique within a room, as saved positions are keyed by them; a duplicate throws and
// the room is not opened.
void RoomItemManager::GroupChains(const Room& room) {
    m_RoomBlocksByIndex.clear();
    m_ChainOrdersByChainIds.clear();
    m_RoomChainsbyRoomChainOrder.clear();
    int blocks = 0;
    for (const RoomChain& chain : room.RoomChains) {
        if (!m_RoomBlocksByIndex.emplace(chain.index, chain.roomItemBlocks).second) {
            throw std::invalid_argument(fmt::format("The room has two chains with the id {}", chain.index));
        }
        m_ChainOrdersByChainIds.emplace(chain.index, chain.roomChainOrder);
        m_RoomChainsbyRoomChainOrder[chain.roomChainOrder].push_back(chain.index);
        // Empty blocks count as well, so the room's size agrees with the positions that its chains
        // can reach.
        blocks += static_cast<int>(chain.roomItemBlocks.size());
    }
    m_MaxChainIterationCount->SetValue(blocks);
}

void RoomItemManager::RestoreVariants() const {
    const int k = CurrentRoomIndex();
    for (const RoomChain& chain : m_CurrentRoom->RoomChains) {
        for (const Ref<RoomItemBlock>& block : chain.roomItemBlocks) {
            if (!block) continue;
            const std::string key = ChosenVariantKey(k, block->blockID);
            const int chosen = m_SerializationContext->GetInt(key, RoomItemBlock::kNoChosenVariant);
            if (chosen == RoomItemBlock::kNoChosenVariant) continue;
            if (chosen < 0 || static_cast<size_t>(chosen) >= block->roomItems.size()) {
                // A damaged save: the block keeps the look it has until the player chooses again.
                Log::Warning("The saved '{}' names no variant of the block '{}': {}", key, block->blockName, chosen);
                continue;
            }
            // Must precede the event, because the holder reads the variant from the block and not
            // from the event.
            block->currentUnlockedItemId = chosen;
            EnableUnlockedRoomItemEvent::Get(block).SendGlobal();
        }
    }
}

void RoomItemManager::OpenChainsOfStage() const {
    const auto chains = m_RoomChainsbyRoomChainOrder.find(m_CurrentRoomChainOrder);
    if (chains == m_RoomChainsbyRoomChainOrder.end()) return;
    for (const int chainId : chains->second) InitCurrentChain(chainId);
}

// Offers the block at the chain's saved position. A finished or unknown chain sends nothing, so
// callers may pass either.
void RoomItemManager::InitCurrentChain(int chainId) const {
    const auto* blocks = BlocksOf(chainId);
    const int position = ChainPosition(chainId);
    if (!blocks || position < 0 || position >= static_cast<int>(blocks->size())) return;
    InitRoomItemPanelEvent::Get(chainId, (*blocks)[static_cast<size_t>(position)], false).SendGlobal();
    ShowRecustomizeHintIfDue();
}

void RoomItemManager::ShowRecustomizeHintIfDue() const {
    if (m_SerializationContext->GetBool(kRecustomizeHintShownKey, false)) return;
    const Ref<SceneTransitionManager> scenes = SceneTransitionManager::Instance();
    if (!scenes || scenes->CurrentSceneId() != SceneId::Room) return;
    // In a room of 20 blocks, 14 bought leave 6 and no hint; the 15th leaves 5 and the hint is
    // due.
    if (m_MaxChainIterationCount->Value() - m_TotalUnlockedItem->Value() >= kRecustomizeHintBlocksLeft) return;
    // Set after the other conditions have passed, so a hint that was not yet due keeps its one
    // chance.
    m_SerializationContext->SetBool(kRecustomizeHintShownKey, true);
    Tutorial::HandClick(Vec3(Screen::Width() / 2, Screen::Height() / 2, 0), kRecustomizeHintLoops);
    Tutorial::SetBubbleText(std::string(kRecustomizeHint));
}

// Turns a purchase into progress: it saves the chain's new position, raises the total and decides
// what opens next. Recustomising changes the look of a block already bought, so it must not
// advance anything.
void RoomItemManager::OnUnlockRoomItem(UnlockRoomItemEvent& evt) {
    if (evt.isRecustomize || !m_CurrentRoom) return;
    const int chainId = evt.chainID;
    const int k = CurrentRoomIndex();
    const int bought = ChainPosition(chainId) + 1;
    m_SerializationContext->SetInt(ChainPositionKey(k, chainId), bought);
    m_TotalUnlockedItem->SetValue(m_TotalUnlockedItem->Value() + 1);

    if (bought == BlockCountOf(chainId)) {
        m_SerializationContext->SetInt(kFinishedChainCountKey, ++m_CurrentFinishedChainCount);
        const auto open = m_RoomChainsbyRoomChainOrder.find(m_CurrentRoomChainOrder);
        const size_t openChains = open != m_RoomChainsbyRoomChainOrder.end() ? open->second.size() : 0;
        // The stage changes once as many chains are finished as it contains. With 2 chains, the
        // first to finish gives 1 and opens nothing, and the second gives 2 and switches.
        if (static_cast<size_t>(m_CurrentFinishedChainCount) >= openChains) SwitchStage(chainId);
    } else {
        OpenChainLater(chainId, m_PanelSpawnDelay);
    }
    // Has to follow the raised total, which it compares with the room's size.
    CheckCompletion();
    Analytics::Event("unlocked_room_item", Level::Current());
}

// Looks upward from the finished chain for the first one of another stage. If chains 0 and 1 are
// in one stage and 2 and 3 in the next, finishing 0 last skips 1 and stops at 2. The search ends
// at the first id that does not exist, so ids must run without gaps; after the last stage this
// leaves everything as it is.
void RoomItemManager::SwitchStage(int finishedChainId) {
    for (int id = finishedChainId + 1;; ++id) {
        const auto stage = m_ChainOrdersByChainIds.find(id);
        if (stage == m_ChainOrdersByChainIds.end()) return;
        if (stage->second == m_CurrentRoomChainOrder) continue;

        m_CurrentRoomChainOrder = stage->second;
        // The stage is saved by its enum name and parsed back in InitializeRoom, so renaming a
        // value makes existing saves unreadable at that point.
        m_SerializationContext->SetString(ChainOrderKey(CurrentRoomIndex()), EnumName(m_CurrentRoomChainOrder));
        m_CurrentFinishedChainCount = 0;
        m_SerializationContext->SetInt(kFinishedChainCountKey, 0);
        const std::vector<int>& chains = m_RoomChainsbyRoomChainOrder[m_CurrentRoomChainOrder];
        for (size_t i = 0; i < chains.size(); ++i) {
            // Panels appear one after another: with a delay of 0.5, the first chain opens after
            // 0.5 seconds and the second after 1.
            OpenChainLater(chains[i], static_cast<float>(i + 1) * m_PanelSpawnDelay);
        }
        return;
    }
}

void RoomItemManager::OpenChainLater(int chainId, float delay) {
    Conditional::Wait(delay).Do({this, [this, chainId, setUp = m_SetUpCount] {
                                     // Chain ids repeat between rooms. Without this comparison, a
                                     // wait begun in one room could open a panel in its successor.
                                     if (setUp == m_SetUpCount) InitCurrentChain(chainId);
                                 }});
}

void RoomItemManager::CheckCompletion() {
    if (!m_CurrentRoom || m_CurrentRoom->isCompleted) return;
    if (m_TotalUnlockedItem->Value() != m_MaxChainIterationCount->Value()) return;
    // Set before the event goes out, so the completion is announced once for each set-up even if a
    // listener leads back here.
    m_CurrentRoom->isCompleted = true;
    const int k = CurrentRoomIndex();
    // The first argument tells whether another room follows. With 5 rooms it is true for index 3
    // and false for 4.
    RoomCompletedEvent::Get(k < m_UniqueRoomCount - 1, k).SendGlobal();
}

void RoomItemManager::OnUnlockNewRoom(UnlockNewRoomEvent& /*evt*/) {
    Conditional::Wait(kNextRoomDelay).Do(Bind<&RoomItemManager::MoveToNextRoom>(this));
}

void RoomItemManager::MoveToNextRoom() {
    const int finished = CurrentRoomIndex();
    // Sent before the index moves, so listeners that ask for the current room still get the one
    // being left.
    LeavingRoomEvent::Get(finished).SendGlobal();
    ResetRoomCounts();
    const int next = finished + 1;
    SetCurrentRoomIndex(next);
    Analytics::Event("room_unlocked", Level::Current());
    // After the last room the saved index stays equal to the number of rooms, which
    // LoadCurrentRoom accepts as the end. The early return keeps the finished room loaded and its
    // node in place.
    if (next >= m_UniqueRoomCount) {
        m_SerializationContext->SetBool(kAllRoomsCompletedKey, true);
        return;
    }
    if (finished >= 0 && static_cast<size_t>(finished) < m_Rooms.size()) {
        if (const Ref<Room> room = m_Rooms[static_cast<size_t>(finished)]) {
            room->isCompleted = false;
            AssetCatalogue::Get().Release(m_RoomRefs[static_cast<size_t>(finished)]);
            // The emptied slot goes with the release, so the list does not keep a room whose asset
            // was given back.
            m_Rooms[static_cast<size_t>(finished)] = nullptr;
        }
    }
    LoadCurrentRoom();
}

void RoomItemManager::ResetRoomCounts() {
    // With this size against a total of 0, CheckCompletion cannot succeed until GroupChains sets
    // the real number of blocks.
    m_MaxChainIterationCount->SetValue(kNoRoomSize);
    m_TotalUnlockedItem->SetValue(0);
    m_CurrentFinishedChainCount = 0;
    m_SerializationContext->SetInt(kFinishedChainCountKey, 0);
}

void RoomItemManager::DownloadOtherRooms() const {
    if (m_Level->Value() < kDownloadLevel) return;
    const int current = CurrentRoomIndex();
    // Past the last room every reference is another room's; an empty one names none to download.
    const AssetReference<Room> shown = current >= 0 && std::cmp_less(current, m_RoomRefs.size())
                                           ? m_RoomRefs[static_cast<size_t>(current)]
                                           : AssetReference<Room>();
    for (const AssetReference<Room>& reference : Helpers::Except(m_RoomRefs, shown)) {
        AssetCatalogue::Get().GetDownloadSize(
            reference, {this, [reference](AsyncStatus status, int64_t size) {
                            // A size of zero means that nothing is left to fetch, so repeated
                            // calls at later levels do not download a room again.
                            if (status != AsyncStatus::Succeeded || size <= 0) return;
                            AssetCatalogue::Get().DownloadDependencies(
                                reference, {Owner::None(), [key = reference.Key()](AsyncStatus downloaded) {
                                                if (downloaded == AsyncStatus::Succeeded) {
                                                    Log::Message("Downloaded room {}", key);
                                                } else {
                                                    Log::Exception(std::runtime_error(
                                                        fmt::format("Could not download room {}", key)));
                                                }
                                            }});
                        }});
    }
}

void RoomItemManager::OnLevelChange(int32_t level) {
    // The level can change before the room list has arrived. Nothing is lost then, as
    // ShowLoadedRoom starts the downloads later.
    if (level >= kDownloadLevel && m_CurrentVariant) DownloadOtherRooms();
}

void RoomItemManager::OnDebugOptionsRequested(const std::any& /*args*/) {
    std::vector<ContextMenuItem> rooms;
    for (int n = 1; n <= m_UniqueRoomCount; ++n) {
        rooms.push_back({std::to_string(n), {this, [n] { DebugSwitchRoomEvent::Get(n).SendGlobal(); }}});
    }
    std::vector<ContextMenuItem> levels;
    for (int v = 1; v <= kDebugItemLevels; ++v) {
        levels.push_back({std::to_string(v), {this, [v] {
                                                  auto evt = DebugUnlockAllItemsEvent::Get();
                                                  evt->ItemLevel = v;
                                                  evt.SendGlobal();
                                              }}});
    }
    ContextMenuManager::Instance()->Show(
        {{"Go to room...", {this, [rooms] { ContextMenuManager::Instance()->Show(rooms); }}},
         {"Unlock All Items On Level...", {this, [levels] { ContextMenuManager::Instance()->Show(levels); }}},
         {"Unlock All Items Randomly", [] {
              auto evt = DebugUnlockAllItemsEvent::Get();
              // OnDebugUnlockAllItems turns this into index -2, which names no child, so each
              // holder picks a variant at random.
              evt->ItemLevel = -1;
              evt.SendGlobal();
          }}});
}

void RoomItemManager::OnDebugSwitchRoom(DebugSwitchRoomEvent& evt) {
    if (m_UniqueRoomCount <= 0) return;
    // Resets the counters shared between rooms. Chain positions are saved for each room separately
    // and are read again when the target room is set up.
    ResetRoomCounts();
    const int count = m_UniqueRoomCount;
    // Menu numbers start at 1, and adding the count before the second remainder keeps the index
    // from going negative. With 5 rooms, 1 gives 0, 6 gives 0 and 0 gives 4.
    SetCurrentRoomIndex(((evt.roomIndexToSwitch - 1) % count + count) % count);
    LoadCurrentRoom();
}

void RoomItemManager::OnDebugUnlockAllItems(DebugUnlockAllItemsEvent& evt) {
    if (!m_CurrentRoomNode) return;
    std::map<int, Ref<RoomItemBlockHolder>> holders;
    for (const auto& child : m_CurrentRoomNode->Children()) {
        const Ref<RoomItemBlockHolder> holder = child->GetComponent<RoomItemBlockHolder>();
        // Holders without a block of their own are passed over, as there is no id to list them
        // under.
        if (!holder || !holder->Block()) continue;
        if (!holders.emplace(holder->Block()->blockID, holder).second) {
            throw std::invalid_argument(fmt::format("Two holders show the block {}", holder->Block()->blockID));
        }
    }
    // Level 1 stands for child 0. A holder with fewer variants than the level shows a random one
    // instead.
    for (const auto& [id, holder] : holders) holder->DebugEnableItem(evt.ItemLevel - 1);
}

// A chain without a saved value is at 0, with nothing bought. The number comes back unchecked, so
// callers test it against the chain's size before using it as an index.
int RoomItemManager::ChainPosition(int chainId) const {
    return m_SerializationContext->GetInt(ChainPositionKey(CurrentRoomIndex(), chainId), 0);
}

int RoomItemManager::BlockCountOf(int chainId) const {
    const auto* blocks = BlocksOf(chainId);
    return blocks ? static_cast<int>(blocks->size()) : 0;
}

// The pointer leads into the map that GroupChains clears, so it must not be kept beyond the
// current set-up. It is null for an unknown chain.
const std::vector<Ref<RoomItemBlock>>* RoomItemManager::BlocksOf(int chainId) const {
    const auto found = m_RoomBlocksByIndex.find(chainId);
    return found != m_RoomBlocksByIndex.end() ? &found->second : nullptr;
}

}  // namespace Rooms::inline Core
