/*
 * Connects room events to the panels, popups and recustomise buttons of the room screen.
 * Progression events hand a block to its chain's panel, and unlocked blocks with several variants
 * take a button from a fixed pool. UpdateHold runs each frame and turns a long press into
 * recustomise mode, which the buttons follow through EnableRecustomizeButtonsEvent. The active
 * panel id is kept in the saved context, while the other state lasts only as long as the object.
 * The loading image is shared by room loading and the hold.
 */
#include "rooms/ui/RoomUIManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/Tweens.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Instantiate.h"
#include "events/records/InterfaceEvents.h"
#include "framework/helpers/RequireFields.h"
#include "framework/interface/UIAnimGroup.h"
#include "framework/steps/Conditional.h"
#include "rooms/core/RoomItemManager.h"
#include "rooms/ui/RecustomizeButton.h"
#include "rooms/ui/RoomPopups.h"
#include "rooms/ui/RoomUpgradePanel.h"
#include "shell/navigation/SceneTransitionManager.h"
#include "shell/tutorial/Tutorial.h"

namespace Rooms::UI {
namespace {

using SceneManagement::SceneChangeRequestEvent;
using SceneManagement::SceneId;
using SceneManagement::SceneTransitionManager;
using SceneManagement::ToggleNavigationBarVisibilityEvent;
using Tutorials::Tutorial;

constexpr float kLoadingImageDelay = 0.5F;
constexpr float kHandScale = 0.65F;
constexpr float kHandPulse = 1;
// ShowRecustomizeButtons sends this id, and OnToggleRoomPanelVisibility stores it as the active
// panel while the mode is on. It differs from kRecustomizePanelIndex, which picks the panel that
// holds the picker.
constexpr int kRecustomizeModeChain = 3;

void FadeGroup(const Ref<SceneNode>& node, bool show) {
    if (const Ref<UIAnimGroup> group = node->GetComponent<UIAnimGroup>()) group->Fade(show);
}

}  // namespace

void RoomUIManager::Describe(TypeInfo<RoomUIManager>& type) {
    type.Field("m_UnlockNewRoomPanel", &RoomUIManager::m_UnlockNewRoomPanel);
    type.Field("m_ComingSoonPanel", &RoomUIManager::m_ComingSoonPanel);
    type.Field("m_RecustomizeButtonBlueprint", &RoomUIManager::m_RecustomizeButtonBlueprint);
    type.Field("m_RoomCustomizationPanels", &RoomUIManager::m_RoomCustomizationPanels);
    type.Field("m_LoadingImage", &RoomUIManager::m_LoadingImage);
    type.Field("m_RoomCanvas", &RoomUIManager::m_RoomCanvas);
    type.Field("m_WaitTime", &RoomUIManager::m_WaitTime);
    type.Operation("UnlockNewRoomButton", &RoomUIManager::UnlockNewRoomButton);
}

int RoomUIManager::ActivePanelId() {
    return SerializationContext::Default().GetInt(kActivePanelIdKey, -1);
}

// Push follows each write, so a caller needs no commit of its own.
void RoomUIManager::SetActivePanelId(int chainId) {
    SerializationContext& context = SerializationContext::Default();
    context.SetInt(kActivePanelIdKey, chainId);
    context.Push();
}

// Without an instance this reads as false, and SetOnCustomization does nothing, so both may be
// called before the room screen exists.
bool RoomUIManager::OnCustomization() {
    return HasInstance() && I()->m_OnCustomization;
}

void RoomUIManager::SetOnCustomization(bool on) {
    if (HasInstance()) I()->m_OnCustomization = on;
}

void RoomUIManager::OnValidate() {
    RequireFields({{"m_UnlockNewRoomPanel", m_UnlockNewRoomPanel},
                   {"m_ComingSoonPanel", m_ComingSoonPanel},
                   {"m_RecustomizeButtonBlueprint", m_RecustomizeButtonBlueprint},
                   {"m_LoadingImage", m_LoadingImage},
                   {"m_RoomCanvas", m_RoomCanvas}});
    // Index 4 has to exist, so the list needs at least five entries.
    if (m_RoomCustomizationPanels.size() <= kRecustomizePanelIndex) {
        throw std::invalid_argument("The room screen needs a panel for each chain and one for recustomising");
    }
}

void RoomUIManager::OnCreate() {
    SetupInstance(/*persistOnLoad=*/false);
}

void RoomUIManager::OnStart() {
    m_SerializationContext = &SerializationContext::Default();
    GEM::AddListener(Bind<&RoomUIManager::OnRoomCompleted>(this));
    GEM::AddListener(Bind<&RoomUIManager::OnInitRoomItemPanel>(this));
    GEM::AddListener(Bind<&RoomUIManager::OnToggleRoomPanelVisibility>(this));
    GEM::AddListener(Bind<&RoomUIManager::OnInsufficientResource>(this));
    GEM::AddListener(Bind<&RoomUIManager::OnSceneChangeRequest>(this), Priority::VeryLow);
    GEM::AddListener(Bind<&RoomUIManager::OnUnlockItem>(this));
    GEM::AddListener(Bind<&RoomUIManager::OnEnableItem>(this));
    InstantiateRecustomButtons();
    // Holds the image at the centre of the screen for as long as a room is loading, then hides it.
    Conditional::While({this, [] { return RoomItemManager::IsLoadingRoom(); }})
        .Do({this,
             [this] {
                 m_LoadingImage->SetEnabled(true);
                 m_LoadingImage->GetTransform().SetPosition(Vec3(Screen::Width() / 2, Screen::Height() / 2, 0));
             }})
        .OnComplete({this, [this] { m_LoadingImage->SetEnabled(false); }});
    GEM::AddListener(Bind<&RoomUIManager::OnSwitchRoomEvent>(this));
}

// Fills the pool with Button0 to Button24. From here on, each button is in exactly one of the two
// lists, free or placed, and their sizes add up to 25.
void RoomUIManager::InstantiateRecustomButtons() {
    m_RoomCanvas->SetEnabled(false);
    for (int i = 0; i < kRecustomizeButtonCount; ++i) {
        SceneNode& copy = Instantiate(*m_RecustomizeButtonBlueprint, &m_RoomCanvas->Node());
        copy.SetName(fmt::format("Button{}", i));
        const Ref<RecustomizeButton> button = copy.GetComponent<RecustomizeButton>();
        if (!button) throw std::invalid_argument("m_RecustomizeButtonBlueprint has no RecustomizeButton");
        m_RecustomizeButtons.push_back(button);
    }
    m_RoomCanvas->SetEnabled(true);
}

// Lets the next-room button answer again. When no further room exists, the method returns before
// the reset, so the buttons stay placed and the finished room can still be recustomised.
void RoomUIManager::OnRoomCompleted(RoomCompletedEvent& evt) {
    m_NextRoomRequested = false;
    if (!evt.isNextRoomAvailable) return FadeGroup(m_ComingSoonPanel, true);
    FadeGroup(m_UnlockNewRoomPanel, true);
    ResetActiveRecustButtons();
}

void RoomUIManager::OnInitRoomItemPanel(InitRoomItemPanelEvent& evt) {
    // Has to come before the panel is set up, because a stale id would keep the panel hidden.
    ForgetStaleActivePanel();
    // The placed buttons shrink on this same event, so the flag must agree and let a new hold
    // bring them back.
    m_ButtonsEnabled = false;
    // A negative chainId turns into a huge index, so at() throws for it just as for one past the
    // end.
    const Ref<SceneNode> node = m_RoomCustomizationPanels.at(static_cast<size_t>(evt.chainId));
    node->SetActive(true);
    RoomUpgradePanel& panel = *node->GetComponent<RoomUpgradePanel>();
    panel.InitItemPanels(evt.roomItemBlock, evt.chainId, evt.isRecustomize);
    // Remembered for the tutorial hand, which OnSceneChangeRequest places when the player enters
    // the room.
    m_TutPos = panel.GetUnlockItemIconPos();
}

void RoomUIManager::ForgetStaleActivePanel() {
    // The exchange sets the flag at once, so the stored id is checked only on the first panel
    // request. Later ids are written during this run and are left alone.
    if (std::exchange(m_CheckedActivePanel, true)) return;
    const int active = ActivePanelId();
    if (active < 0) return;
    const Ref<RoomItemManager> rooms = RoomItemManager::Instance();
    // With no room manager to ask, the id is dropped as well.
    if (!rooms || !rooms->IsChainOffering(active)) SetActivePanelId(-1);
}

void RoomUIManager::OnToggleRoomPanelVisibility(ToggleRoomPanelVisibilityEvent& evt) {
    SetActivePanelId(evt.chainId);
}

void RoomUIManager::OnInsufficientResource(RoomInsufficientResourceEvent& /*evt*/) {
    // Runs later, from the popup's play button, after the popup has been told to close.
    const auto toBoard = [] {
        // A picker hid the bar, and the board must have it.
        ToggleNavigationBarVisibilityEvent::Get(true).SendGlobal();
        SceneTransitionManager::Instance()->ChangeScene(SceneId::Board);
    };
    Shop::ShowPopupEvent<InsufficientPopup>::Get(InsufficientPopup::Content({this, toBoard})).SendGlobal();
}

// Acts only once a change to the room scene has succeeded. It first restores the hidden navigation
// bar for an open picker, then deals with the hand hint.
void RoomUIManager::OnSceneChangeRequest(SceneChangeRequestEvent& evt) {
    if (evt.result != EventResult::Success || evt.sceneId != SceneId::Room) return;
    // Back at a picker that was left through the insufficient-funds popup.
    for (const Ref<SceneNode>& node : m_RoomCustomizationPanels) {
        const Ref<RoomUpgradePanel> panel = node->GetComponent<RoomUpgradePanel>();
        if (panel && node->ActiveSelf() && panel->IsChoosing()) {
            ToggleNavigationBarVisibilityEvent::Get(false).SendGlobal();
            break;
        }
    }

    // The hand appears on one entry and is hidden on the next, until the stored flag says that the
    // hints are done.
    if (m_SerializationContext->GetBool(RoomUpgradePanel::kHintsShownKey, false)) return;
    if (m_FirstTutorialDone) return Tutorial::HideHand();
    // Zero means that no panel has reported an icon position yet. m_FirstTutorialDone stays false,
    // so a later entry tries again.
    if (m_TutPos == Vec3(0)) return;
    Transform& hand = Tutorial::SetHandPosition(m_TutPos);
    Tweens::Scale(hand, kHandScale, kHandPulse).SetEase(Ease::OutQuad).SetLoops(-1, LoopType::Restart);
    m_FirstTutorialDone = true;
}

void RoomUIManager::UnlockNewRoomButton() {
    // A second press during the fade would otherwise ask for another room. OnRoomCompleted clears
    // the flag.
    if (std::exchange(m_NextRoomRequested, true)) return;
    UnlockNewRoomEvent::Get().SendGlobal();
    FadeGroup(m_UnlockNewRoomPanel, false);
    SetActivePanelId(-1);
}

void RoomUIManager::OnUnlockItem(UnlockRoomItemEvent& evt) {
    EnableRecustomizeButton(evt.roomItem.roomItemBlock);
}

void RoomUIManager::OnEnableItem(EnableUnlockedRoomItemEvent& evt) {
    EnableRecustomizeButton(evt.roomItemBlock);
}

void RoomUIManager::EnableRecustomizeButton(Ref<RoomItemBlock> block) {
    if (!block || !block->IsUpgradeable()) return;
    // Never cleared again; until it is set, UpdateHold ignores holds.
    m_FirstUpgradeUnlocked = true;
    // A block keeps its one button however often its variant is chosen again.
    const auto placed = std::ranges::find_if(m_ActiveRecustomizeButtons, [&block](const Ref<RecustomizeButton>& b) {
        // Ids are unique only within a room. The placed buttons therefore have to be reset when
        // the room changes, or block 3 of the new room would be taken for block 3 of the old one.
        return b->Block() && b->Block()->blockID == block->blockID;
    });
    if (placed != m_ActiveRecustomizeButtons.end()) return (*placed)->InitializeButton(block);
    // A 26th block with several variants in one room ends up here and gets no button.
    if (m_RecustomizeButtons.empty()) {
        Log::Error("cant find available customize button");
        return;
    }
    const Ref<RecustomizeButton> button = m_RecustomizeButtons.back();
    m_RecustomizeButtons.pop_back();
    button->InitializeButton(block);
    m_ActiveRecustomizeButtons.push_back(button);
}

// Cleared only after the loop, since the loop walks the same list. ResetButton drops the block, so
// a pooled button holds no reference to the old room.
void RoomUIManager::ResetActiveRecustButtons() {
    for (const Ref<RecustomizeButton>& button : m_ActiveRecustomizeButtons) {
        button->ResetButton();
        m_RecustomizeButtons.push_back(button);
    }
    m_ActiveRecustomizeButtons.clear();
}

void RoomUIManager::OnSwitchRoomEvent(RoomDebug::DebugSwitchRoomEvent& /*evt*/) {
    ResetActiveRecustButtons();
}

// Neither this nor HideRecustomizeButtons touches m_ButtonsEnabled; UpdateHold sets it beside each
// call.
void RoomUIManager::ShowRecustomizeButtons() const {
    ToggleRoomPanelVisibilityEvent::Get(kRecustomizeModeChain, RoomPanelState::Close).SendGlobal();
    EnableRecustomizeButtonsEvent::Get(true).SendGlobal();
}

void RoomUIManager::HideRecustomizeButtons() const {
    ToggleRoomPanelVisibilityEvent::Get(-1, RoomPanelState::Open).SendGlobal();
    EnableRecustomizeButtonsEvent::Get(false).SendGlobal();
}

bool RoomUIManager::IsRoomShown() const {
    return SceneTransitionManager::HasInstance() &&
           SceneTransitionManager::Instance()->CurrentSceneId() == SceneId::Room;
}

void RoomUIManager::OnUpdate() {
    UpdateHold();
}

void RoomUIManager::UpdateHold() {
    // Holds count only in the room scene, after a block with variants has been unlocked, and while
    // no picker has set the customization flag.
    if (!IsRoomShown() || !m_FirstUpgradeUnlocked || m_OnCustomization) return;
    // With the default wait, the image appears at the pointer after 0.5 s and the buttons after
    // 2.22 s. Releasing resets the time, so holds of 1 s and 1.5 s do not add up.
    if (Input::IsHeld() && !m_ButtonsEnabled) {
        m_Dt += Time::DeltaTime();
        if (m_Dt > kLoadingImageDelay) {
            m_LoadingImage->SetEnabled(true);
            m_LoadingImage->GetTransform().SetPosition(Vec3(Input::PointerPosition() + Vec2(0, 1), 0));
        }
        if (m_Dt <= m_WaitTime) return;
        m_ButtonsEnabled = true;
        m_Dt = 0;
        ShowRecustomizeButtons();
        m_LoadingImage->SetEnabled(false);
    } else if (Input::WasReleased()) {
        m_LoadingImage->SetEnabled(false);
        m_Dt = 0;
    }
    // Only presses while the buttons show count. A tap that is over within one frame never reads as held above, yet it
    // began while they were hidden.
    if (!Input::WasPressed() || !m_ButtonsEnabled) return;
    ++m_TouchCount;
    // The press that brings the count to 2 ends the mode and starts the count again from 0. A
    // lower count leaves the buttons up, so that one of them can be tapped.
    if (m_TouchCount >= 2) {
        m_TouchCount = 0;
        HideRecustomizeButtons();
        m_ButtonsEnabled = false;
    }
}

}  // namespace Rooms::UI
