#pragma once

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "events/records/RoomEvents.h"
#include "events/records/SceneEvents.h"
#include "events/saving/SerializationContext.h"
#include "framework/singletons/SingletonBehaviour.h"
#include "rooms/data/RoomData.h"

namespace Rooms::UI {

class RecustomizeButton;
class RoomUpgradePanel;

/// The room screen: one panel for each chain, which it hands the blocks that progression offers; the loading image;
/// the next-room and coming-soon panels of a finished room; the insufficient-funds popup; the first room hint; and
/// recustomise mode, in which a hold on the room shows a button over every decorated block with several variants.
///
/// It lives with the room scene for the whole run.
class RoomUIManager final : public SingletonBehaviourOf<RoomUIManager> {
public:
    static constexpr int kRecustomizePanelIndex = 4;
    static constexpr int kRecustomizeButtonCount = 25;
    static constexpr std::string_view kActivePanelIdKey = "room_active_panel_id";

    static void Describe(TypeInfo<RoomUIManager>& type);

    /// The chain whose panel the player is dealing with, or -1 for none. It outlasts the run; writing commits.
    static int ActivePanelId();
    static void SetActivePanelId(int chainId);
    /// Whether a variant picker has been opened since an unlock panel was last set up for a block not yet bought.
    static bool OnCustomization();
    static void SetOnCustomization(bool on);

    void UnlockNewRoomButton();

    void EnableRecustomizeButton(Ref<RoomItemBlock> block);
    void ResetActiveRecustButtons();
    void ShowRecustomizeButtons() const;
    void HideRecustomizeButtons() const;

    /// For tests of the pool.
    size_t FreeButtonCount() const { return m_RecustomizeButtons.size(); }
    size_t PlacedButtonCount() const { return m_ActiveRecustomizeButtons.size(); }

private:
    void OnValidate() override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void InstantiateRecustomButtons();
    void OnRoomCompleted(RoomCompletedEvent& evt);
    void OnInitRoomItemPanel(InitRoomItemPanelEvent& evt);
    void OnToggleRoomPanelVisibility(ToggleRoomPanelVisibilityEvent& evt);
    void OnInsufficientResource(RoomInsufficientResourceEvent& evt);
    void OnSceneChangeRequest(SceneManagement::SceneChangeRequestEvent& evt);
    void OnUnlockItem(UnlockRoomItemEvent& evt);
    void OnEnableItem(EnableUnlockedRoomItemEvent& evt);
    void OnSwitchRoomEvent(RoomDebug::DebugSwitchRoomEvent& evt);
    /// A stored active chain that offers nothing (the game was stopped just after it was finished) would hide every
    /// other panel for good.
    void ForgetStaleActivePanel();
    void UpdateHold();
    bool IsRoomShown() const;

    Ref<SceneNode> m_UnlockNewRoomPanel;
    Ref<SceneNode> m_ComingSoonPanel;
    Ref<SceneNode> m_RecustomizeButtonBlueprint;
    std::vector<Ref<SceneNode>> m_RoomCustomizationPanels;
    Ref<Image> m_LoadingImage;
    Ref<Canvas> m_RoomCanvas;

    bool m_OnCustomization = false;
    SerializationContext* m_SerializationContext = nullptr;
    std::vector<Ref<RecustomizeButton>> m_RecustomizeButtons;
    std::vector<Ref<RecustomizeButton>> m_ActiveRecustomizeButtons;
    Vec3 m_TutPos{};
    float m_Dt = 0;
    float m_WaitTime = 2.22F;
    int m_TouchCount = 0;
    bool m_ButtonsEnabled = false;
    bool m_FirstTutorialDone = false;
    bool m_FirstUpgradeUnlocked = false;
    bool m_CheckedActivePanel = false;
    /// The next-room button answers once for each finished room.
    bool m_NextRoomRequested = false;
};

}  // namespace Rooms::UI
