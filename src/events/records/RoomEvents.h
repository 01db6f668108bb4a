#pragma once

#include <vector>

#include "events/accessors/ResourceType.h"
#include "events/bus/EventBaseOf.h"
#include "events/records/Payloads.h"

namespace Engine {
template <class T>
class TypeInfo;
}

namespace Rooms::inline Core {

/// One variant of a block: a look that the player can choose for it, and its price.
struct RoomItem {
    /// Described by the rooms, which author the variants; the back-reference is theirs to set.
    static void Describe(Engine::TypeInfo<RoomItem>& type);

    Ref<RoomItemBlock> roomItemBlock;
    int itemId = 0;
    PaymentType unlockType = PaymentType::Free;
    std::vector<Ref<Sprite>> sprites;
    int cost = 0;
};

enum class RoomPanelState { Close = 1, Open = 2, Recustomize = 3 };

}  // namespace Rooms::inline Core

namespace Rooms::inline EventImplementations {

/// The player has settled on a variant.
struct UnlockRoomItemEvent final : EventBaseOf<UnlockRoomItemEvent> {
    RoomItem roomItem;
    int chainID = 0;
    bool isRecustomize = false;

    static auto Get(const RoomItem& roomItem, int chainID, bool isRecustomize) {
        return GetPooledInternal<&UnlockRoomItemEvent::roomItem, &UnlockRoomItemEvent::chainID,
                                 &UnlockRoomItemEvent::isRecustomize>(roomItem, chainID, isRecustomize);
    }
};

/// The player is trying a variant out.
struct PreviewRoomItemEvent final : EventBaseOf<PreviewRoomItemEvent> {
    RoomItem roomItem;

    static auto Get(const RoomItem& roomItem) { return GetPooledInternal<&PreviewRoomItemEvent::roomItem>(roomItem); }
};

/// Shows a block that was bought earlier.
struct EnableUnlockedRoomItemEvent final : EventBaseOf<EnableUnlockedRoomItemEvent> {
    Ref<RoomItemBlock> roomItemBlock;

    static auto Get(Ref<RoomItemBlock> roomItemBlock) {
        return GetPooledInternal<&EnableUnlockedRoomItemEvent::roomItemBlock>(roomItemBlock);
    }
};

/// Offers a block on its chain's panel.
struct InitRoomItemPanelEvent final : EventBaseOf<InitRoomItemPanelEvent> {
    Ref<RoomItemBlock> roomItemBlock;
    int chainId = 0;
    bool isRecustomize = false;

    static auto Get(int chainId, Ref<RoomItemBlock> roomItemBlock, bool isRecustomize) {
        return GetPooledInternal<&InitRoomItemPanelEvent::chainId, &InitRoomItemPanelEvent::roomItemBlock,
                                 &InitRoomItemPanelEvent::isRecustomize>(chainId, roomItemBlock, isRecustomize);
    }
};

/// A chain's panel opens or closes.
struct ToggleRoomPanelVisibilityEvent final : EventBaseOf<ToggleRoomPanelVisibilityEvent> {
    int chainId = 0;
    RoomPanelState state = RoomPanelState::Close;

    static auto Get(int chainId, RoomPanelState state) {
        return GetPooledInternal<&ToggleRoomPanelVisibilityEvent::chainId, &ToggleRoomPanelVisibilityEvent::state>(
            chainId, state);
    }
};

/// Switches the buttons for choosing again on or off.
struct EnableRecustomizeButtonsEvent final : EventBaseOf<EnableRecustomizeButtonsEvent> {
    bool enable = false;

    static auto Get(bool enable) { return GetPooledInternal<&EnableRecustomizeButtonsEvent::enable>(enable); }
};

/// The player cannot pay for a block.
struct RoomInsufficientResourceEvent final : EventBaseOf<RoomInsufficientResourceEvent> {};

/// A room's last block has been bought.
struct RoomCompletedEvent final : EventBaseOf<RoomCompletedEvent> {
    bool isNextRoomAvailable = false;
    int roomID = 0;
    /// Answer: the photograph, if one was taken.
    Ref<Texture> completedTexture2D;

    static auto Get(bool isNextRoomAvailable, int roomID) {
        return GetPooledInternal<&RoomCompletedEvent::isNextRoomAvailable, &RoomCompletedEvent::roomID>(
            isNextRoomAvailable, roomID);
    }
};

/// The player moves on to the next room.
struct UnlockNewRoomEvent final : EventBaseOf<UnlockNewRoomEvent> {};

/// The finished room is about to be left for the next one. What is written of it must be on disk when the handlers
/// return, since the move is committed next and a room that has been left is never set up again.
struct LeavingRoomEvent final : EventBaseOf<LeavingRoomEvent> {
    int roomID = 0;

    static auto Get(int roomID) { return GetPooledInternal<&LeavingRoomEvent::roomID>(roomID); }
};

/// A room is ready to be shown.
struct RoomLoadedEvent final : EventBaseOf<RoomLoadedEvent> {
    int loadedRoomId = 0;
    Ref<Sprite> previewSprite;

    static auto Get(int loadedRoomId, Ref<Sprite> previewSprite) {
        return GetPooledInternal<&RoomLoadedEvent::loadedRoomId, &RoomLoadedEvent::previewSprite>(loadedRoomId,
                                                                                                  previewSprite);
    }
};

/// A room has been photographed.
struct RoomPreviewSaveEvent final : EventBaseOf<RoomPreviewSaveEvent> {
    Ref<Texture> tex;

    static auto Get(Ref<Texture> tex) { return GetPooledInternal<&RoomPreviewSaveEvent::tex>(tex); }
};

}  // namespace Rooms::inline EventImplementations

namespace Rooms::RoomDebug {

/// A developer jumps to a room.
struct DebugSwitchRoomEvent final : EventBaseOf<DebugSwitchRoomEvent> {
    /// Counted from 1.
    int roomIndexToSwitch = 0;

    static auto Get(int roomIndexToSwitch) {
        return GetPooledInternal<&DebugSwitchRoomEvent::roomIndexToSwitch>(roomIndexToSwitch);
    }
};

/// A developer finishes the room.
struct DebugUnlockAllItemsEvent final : EventBaseOf<DebugUnlockAllItemsEvent> {
    /// The sender writes it.
    int ItemLevel = -1;
};

}  // namespace Rooms::RoomDebug

namespace Core::inline EventImplementations {

/// Asks for the next room to be loaded.
struct LoadNextRoomEvent final : EventBaseOf<LoadNextRoomEvent> {
    int nextRoomIndex = 0;

    static auto Get(int nextRoomIndex) { return GetPooledInternal<&LoadNextRoomEvent::nextRoomIndex>(nextRoomIndex); }
};

}  // namespace Core::inline EventImplementations
