/*
 * Drives a purchase in two stages, each with a view of its own: first a block is bought, then a
 * variant of it. InitItemPanels picks the view from the saved purchase flag. A button press runs
 * through TryUnlockItem and OnPaid to UnlockItem or UnlockItemCustomization, and
 * SendUnlockItemEvent finally announces the variant. Both views share the one flag m_IsVisible, so
 * one has to be closed before the other opens. The hint methods run alongside, steered by two
 * saved keys.
 */
#include "rooms/ui/RoomUpgradePanel.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/animation/Tweens.h"
#include "engine/content/TypeInfo.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/text/Unicode.h"
#include "events/records/AdEvents.h"
#include "events/records/EconomyEvents.h"
#include "events/records/InterfaceEvents.h"
#include "events/records/SceneEvents.h"
#include "events/saving/SerializationContext.h"
#include "framework/helpers/RequireFields.h"
#include "items/database/RuntimeDatabase.h"
#include "rooms/core/RoomItemManager.h"
#include "rooms/ui/RoomUIManager.h"
#include "shell/helpers/UIExtensions.h"
#include "shell/navigation/SceneTransitionManager.h"
#include "shell/tutorial/Tutorial.h"

namespace Rooms::UI {
namespace {

using AssetManagement::RuntimeDatabase;
using BoardManagement::Helpers::UIExtensions::SetSpriteNullSafe;
using LevelProgression::GainExperienceEvent;
using SceneManagement::PingSceneEvent;
using SceneManagement::SceneId;
using SceneManagement::SceneTransitionManager;
using SceneManagement::ToggleNavigationBarVisibilityEvent;
using Tutorials::Tutorial;

constexpr float kHapticIntensity = 0.4F;
constexpr float kHapticSharpness = 0.5F;
constexpr float kReopenDelay = 1;
/// The design's screen, whatever the device's: the unlock panel is kept within it.
constexpr float kDesignWidth = 1080;
constexpr float kDesignHeight = 1920;
constexpr float kPanelHeightsFromEdge = 3;
/// The picker moves to the upper quarter when the block stands this close to the lower one.
constexpr float kPickerClearance = 200;
constexpr float kPingScale = 0.2F;
constexpr float kPingShrinkTime = 0.5F;
constexpr float kHandScale = 0.65F;
constexpr float kHandPulse = 1;
constexpr int kUnlockHintFrames = 2;
constexpr int kPickerHintFrames = 10;
constexpr float kPickerHintStep = 1.2F;
constexpr int kPickerHintRepeats = 3;
constexpr int kBoardPingFrames = 50;

/// Keeps `value` within [low, high]. Where the two cross, for a panel too big for the design's screen, a value below
/// `low` gets `low` and any other `high`.
float ClampWithin(float value, float low, float high) {
    return value < low ? low : std::min(value, high);
}

Vec3 ScreenPointOf(const Vec3& world) {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->WorldToScreenPoint(world) : world;
}

}  // namespace

void RoomUpgradePanel::Describe(TypeInfo<RoomUpgradePanel>& type) {
    type.Field("m_CustomizationImages", &RoomUpgradePanel::m_CustomizationImages);
    type.Field("m_CustomizationPanel", &RoomUpgradePanel::m_CustomizationPanel);
    type.Field("m_CustomizationDoneButton", &RoomUpgradePanel::m_CustomizationDoneButton);
    type.Field("m_CustomizationBGImages", &RoomUpgradePanel::m_CustomizationBGImages);
    type.Field("m_DisabledImage", &RoomUpgradePanel::m_DisabledImage);
    type.Field("m_EnabledImage", &RoomUpgradePanel::m_EnabledImage);
    type.Field("m_UnlockItemPanel", &RoomUpgradePanel::m_UnlockItemPanel);
    type.Field("m_UnlockItemIcon", &RoomUpgradePanel::m_UnlockItemIcon);
    type.Field("m_ItemNameText", &RoomUpgradePanel::m_ItemNameText);
    type.Field("m_ItemCostText", &RoomUpgradePanel::m_ItemCostText);
    type.Field("m_XPEarnText", &RoomUpgradePanel::m_XPEarnText);
    type.Field("m_ItemCostImage", &RoomUpgradePanel::m_ItemCostImage);
    type.Field("m_XPImage", &RoomUpgradePanel::m_XPImage);
    type.Field("m_AnimationController", &RoomUpgradePanel::m_AnimationController);
    type.Operation("UnlockPanelButton", &RoomUpgradePanel::UnlockPanelButton);
    type.Operation("PreviewItemUpgrade", &RoomUpgradePanel::PreviewItemUpgrade);
    type.Operation("UpgradeItemButton", &RoomUpgradePanel::UpgradeItemButton);
}

// Room 2 and block 5 give "is_block_unlocked_2_5". Purchases are saved and looked up under this
// key, so a change of format would make blocks already bought look unbought. The underscore keeps
// room 1, block 23 apart from room 12, block 3.
std::string RoomUpgradePanel::BlockUnlockedKey(int room, int blockId) {
    return fmt::format("is_block_unlocked_{}_{}", room, blockId);
}

void RoomUpgradePanel::OnValidate() {
    RequireFields({{"m_CustomizationPanel", m_CustomizationPanel},
                   {"m_CustomizationDoneButton", m_CustomizationDoneButton},
                   {"m_UnlockItemPanel", m_UnlockItemPanel},
                   {"m_UnlockItemIcon", m_UnlockItemIcon},
                   {"m_ItemNameText", m_ItemNameText},
                   {"m_ItemCostText", m_ItemCostText},
                   {"m_XPEarnText", m_XPEarnText},
                   {"m_ItemCostImage", m_ItemCostImage},
                   {"m_XPImage", m_XPImage},
                   {"m_AnimationController", m_AnimationController}});
    // SetCustomizationPanel walks both lists with one index, bounded by the size of the first, so
    // a shorter second list would be read past its end.
    if (m_CustomizationImages.size() != m_CustomizationBGImages.size()) {
        throw std::invalid_argument("Each variant slot needs a background");
    }
    // TogglePanel dereferences the ScaleAnim of whichever view it is given without testing it.
    if (!m_UnlockItemPanel->GetComponent<ScaleAnim>() || !m_CustomizationPanel->GetComponent<ScaleAnim>()) {
        throw std::invalid_argument("Both views need a ScaleAnim");
    }
}

// Has to run before InitItemPanels is given an unbought block, because SetUnlockPanel reads m_Gold
// without a null test.
void RoomUpgradePanel::OnStart() {
    m_Gold = Var::Get<IntVariable>("Gold");
    GEM::AddListener(Bind<&RoomUpgradePanel::OnToggleVisibility>(this));
    m_Gold->OnModified().AddListener(Bind<&RoomUpgradePanel::OnGoldChange>(this));
}

// The block, chain and variants are stored first because both set-up paths read them from the
// fields. In the bought case m_Selected makes OnToggleVisibility ignore Open and Close while the
// picker is up.
void RoomUpgradePanel::InitItemPanels(Ref<RoomItemBlock> block, int chainId, bool isRecustomize) {
    m_RoomItemBlock = block;
    m_ChainID = chainId;
    m_IsRecustomize = isRecustomize;
    m_RoomItems = block->roomItems;
    const bool bought = SerializationContext::Default().GetBool(
        BlockUnlockedKey(RoomItemManager::CurrentRoomIndex(), block->blockID), false);
    m_IsActive = true;
    if (bought) {
        SetCustomizationPanel();
        m_Selected = true;
    } else {
        RoomUIManager::SetOnCustomization(false);
        SetUnlockPanel();
    }
}

Vec3 RoomUpgradePanel::GetUnlockItemIconPos() const {
    return m_UnlockItemIcon->GetTransform().Position();
}

void RoomUpgradePanel::SetUnlockPanel() {
    const RoomItemBlock& block = *m_RoomItemBlock;
    m_ItemNameText->SetText(Engine::Unicode::ToUpper(block.blockName));
    m_ItemCostText->SetText(std::to_string(block.cost));
    m_XPEarnText->SetText(std::to_string(block.xpEarnAmount));

    Transform& panel = m_UnlockItemPanel->GetTransform();
    panel.SetPosition(Vec3(Vec2(ScreenPointOf(block.blockPos)), panel.Position().z));
    const Vec2 size = panel.Size();
    const Vec2 at = panel.AnchoredPosition();
    // A panel of 400 by 200 is held between 200 and 880 in x and between 600 and 1320 in y, so an
    // anchored x of 950 becomes 880.
    panel.SetAnchoredPosition(
        {ClampWithin(at.x, size.x * 0.5F, kDesignWidth - size.x * 0.5F),
         ClampWithin(at.y, size.y * kPanelHeightsFromEdge, kDesignHeight - size.y * kPanelHeightsFromEdge)});

    const RuntimeDatabase& database = *RuntimeDatabase::Instance();
    SetSpriteNullSafe(*m_UnlockItemIcon, block.roomItems.empty() || block.roomItems[0].sprites.empty()
                                             ? nullptr
                                             : block.roomItems[0].sprites[0]);
    SetSpriteNullSafe(*m_ItemCostImage, database.GetPaymentIcon(block.unlockType));
    SetSpriteNullSafe(*m_XPImage, database.GetResourceIcon(ResourceType::Experience));

    const int active = RoomUIManager::ActivePanelId();
    // With a negative active id the panel of any chain may open; with id 3, only that of chain 3.
    TogglePanel(*m_UnlockItemPanel, active < 0 || active == m_ChainID);
    if (m_Gold->Value() >= block.cost) SetPing(true);
    ShowSecondHint();
}

// m_IsVisible stands for whichever view is up, not for the one passed in, and a call that matches
// it does nothing. A caller changing views therefore has to pass false for the old one before true
// for the new one.
void RoomUpgradePanel::TogglePanel(SceneNode& view, bool on) {
    if (on == m_IsVisible) return;
    m_IsVisible = on;
    ScaleAnim& anim = *view.GetComponent<ScaleAnim>();
    if (on) {
        view.SetActive(true);
        anim.FadeIn();
    } else {
        m_Selected = false;
        anim.FadeOutAndDo({&view, [&view] { view.SetActive(false); }});
    }
}

// The event's chain id is not looked at, so what holds a panel back is its own flags. A pressed
// panel ignores Open and Close, which keeps it up while UnlockPanelButton closes the others.
void RoomUpgradePanel::OnToggleVisibility(ToggleRoomPanelVisibilityEvent& evt) {
    if (evt.state == State::Recustomize && !m_IsRecustomize) {
        TogglePanel(*m_UnlockItemPanel, false);
        return;
    }
    if (!m_IsActive || m_Selected) return;
    TogglePanel(*m_UnlockItemPanel, evt.state == State::Open);
}

// Works both ways: at a cost of 500, a change from 450 to 500 starts the ping and a fall to 499
// ends it. Gold changes are ignored before a block is handed in and after UnlockItem has cleared
// m_IsActive.
void RoomUpgradePanel::OnGoldChange(int32_t gold) {
    if (m_IsActive && m_RoomItemBlock) SetPing(gold >= m_RoomItemBlock->cost);
}

void RoomUpgradePanel::SetPing(bool on) {
    if (on == m_IsPinging) return;
    m_IsPinging = on;
    Transform& ping = m_AnimationController->GetTransform();
    if (on) {
        PingSceneEvent::Get(SceneId::Room).SendGlobal();
        // The end of the last ping must not take this one with it.
        m_PingCond.Cancel();
        Tweens::KillAll(ping);
        m_AnimationController->QueuePingStart();
        ping.SetLocalScale(Vec3(kPingScale));
        return;
    }
    // The returned value is the wait before the shrink to zero begins. m_PingCond holds that wait
    // so that a ping started in the meantime can cancel it.
    const float end = m_AnimationController->QueuePingEnd();
    m_PingCond =
        Conditional::Wait(end).Do({&ping, [&ping] {
                                       Tweens::KillAll(ping);
                                       Tweens::Scale(ping, 0, kPingShrinkTime).SetEase(Ease::InBack).SetTarget(ping);
                                   }});
}

void RoomUpgradePanel::UnlockPanelButton() {
    // Set before the Close event below, since OnToggleVisibility reads it to spare this panel.
    m_Selected = true;
    RaziduveGiveHapticEvent::Get(kHapticIntensity, kHapticSharpness).SendGlobal();
    // A press during the fade-out finds the key that UnlockItem has saved, and so does not pay
    // twice.
    if (SerializationContext::Default().GetBool(
            BlockUnlockedKey(RoomItemManager::CurrentRoomIndex(), m_RoomItemBlock->blockID), false)) {
        return;
    }
    ToggleRoomPanelVisibilityEvent::Get(m_ChainID, State::Close).SendGlobal();
    TryUnlockItem(/*forPicker=*/false);
}

void RoomUpgradePanel::TryUnlockItem(bool forPicker) {
    PaymentType type = m_RoomItemBlock->unlockType;
    int cost = m_RoomItemBlock->cost;
    if (forPicker) {
        if (m_RoomItems.empty()) return;
        // An index outside the list falls back to the last variant: with three variants, both -1
        // and 5 give index 2. The empty test above keeps the subtraction from wrapping round.
        const size_t index = m_CurrentSelectedCustomizationIndex >= 0 &&
                                     static_cast<size_t>(m_CurrentSelectedCustomizationIndex) < m_RoomItems.size()
                                 ? static_cast<size_t>(m_CurrentSelectedCustomizationIndex)
                                 : m_RoomItems.size() - 1;
        // The choice is copied now because a rewarded ad pays later, and another variant may be
        // previewed in between. UnlockItemCustomization delivers this copy.
        m_SelectedCustumizationItem = m_RoomItems[index];
        type = m_SelectedCustumizationItem.unlockType;
        cost = m_SelectedCustumizationItem.cost;
    }
    switch (type) {
        case PaymentType::Free: return OnPaid(forPicker);
        case PaymentType::Gold:
        case PaymentType::Diamond: {
            const ResourceType resource = type == PaymentType::Gold ? ResourceType::Gold : ResourceType::Diamond;
            auto spend = ResourceManagement::SpendResourceEvent::Get(resource, cost, "room");
            // The outcome is read from the same record right after sending, so the listener has to
            // settle the spend before SendGlobal returns.
            spend.SendGlobal();
            if (spend->result == EventResult::Success) return OnPaid(forPicker);
            return ShowInsufficientFundPopUp();
        }
        case PaymentType::Rewarded:
            Advertisement::RequestRewardedAdEvent::Get("room_item", {this, [this, forPicker] { OnPaid(forPicker); }},
                                                       {this, [] { Log::Message("RW Fail"); }}, -1, nullptr)
                .SendGlobal();
            return;
    }
    // Any other value is no way of paying, and so does nothing.
}

void RoomUpgradePanel::OnPaid(bool forPicker) {
    forPicker ? UnlockItemCustomization() : UnlockItem();
}

// Answers the Close sent by the button: active panels that were not pressed may open again, while
// the view in which the player pressed has stayed up.
void RoomUpgradePanel::ShowInsufficientFundPopUp() {
    ToggleRoomPanelVisibilityEvent::Get(-1, State::Open).SendGlobal();
    RoomInsufficientResourceEvent::Get().SendGlobal();
    PingSceneEvent::Get(SceneId::Board).SendGlobal();
}

void RoomUpgradePanel::UnlockItem() {
    SerializationContext& context = SerializationContext::Default();
    // Saved and pushed before a variant is chosen, so a player who leaves in between keeps the
    // block: the next InitItemPanels finds the key and goes straight to the picker.
    context.SetBool(BlockUnlockedKey(RoomItemManager::CurrentRoomIndex(), m_RoomItemBlock->blockID), true);
    context.Push();
    SetPing(false);
    // From here gold changes cannot restart the ping, and Open and Close events no longer touch
    // m_IsVisible, which may be about to describe the picker.
    m_IsActive = false;
    // Must precede SetCustomizationPanel, whose own TogglePanel call would otherwise find
    // m_IsVisible still true and return without showing the picker.
    TogglePanel(*m_UnlockItemPanel, false);
    if (m_RoomItemBlock->IsUpgradeable()) {
        SetCustomizationPanel();
    } else if (!m_RoomItems.empty()) {
        SendUnlockItemEvent(m_RoomItems[0]);
    }
}

void RoomUpgradePanel::SetCustomizationPanel() {
    RoomUIManager::SetOnCustomization(true);
    PreviewItemUpgrade(0);
    if (IsRoomShown()) ToggleNavigationBarVisibilityEvent::Get(false).SendGlobal();

    const Vec2 screen = Screen::Size();
    const Vec3 block = ScreenPointOf(m_RoomItemBlock->blockPos);
    // On a screen 1920 high, lower is 480. A block at y 600 is 120 away, within the clearance of
    // 200, so the picker goes to 1440; a block at 700 is 220 away and leaves it at 480.
    const float lower = screen.y - screen.y * 0.75F;
    const float y = std::abs(block.y - lower) < kPickerClearance ? screen.y - screen.y * 0.25F : lower;
    m_CustomizationPanel->GetTransform().SetPosition({screen.x * 0.5F, y, 0});

    for (size_t i = 0; i < m_CustomizationImages.size(); ++i) {
        const bool used = i < m_RoomItems.size();
        m_CustomizationImages[i]->SetEnabled(used);
        m_CustomizationBGImages[i]->SetEnabled(used);
        if (used) {
            const auto& sprites = m_RoomItems[i].sprites;
            SetSpriteNullSafe(*m_CustomizationImages[i], sprites.empty() ? nullptr : sprites[0]);
        }
    }
    TogglePanel(*m_CustomizationPanel, true);
    ShowPickerHint();
}

// Backgrounds are refreshed even for a repeated index, but the preview event and the hint need a
// change of index. One outside the variants is still recorded, without a preview.
void RoomUpgradePanel::PreviewItemUpgrade(int index) {
    for (size_t i = 0; i < m_CustomizationBGImages.size(); ++i) {
        m_CustomizationBGImages[i]->SetSprite(static_cast<int>(i) == index ? m_EnabledImage : m_DisabledImage);
    }
    if (index == m_CurrentSelectedCustomizationIndex) return;
    m_CurrentSelectedCustomizationIndex = index;
    if (index >= 0 && static_cast<size_t>(index) < m_RoomItems.size()) {
        PreviewRoomItemEvent::Get(m_RoomItems[static_cast<size_t>(index)]).SendGlobal();
    }
    ShowDoneHint();
}

void RoomUpgradePanel::UpgradeItemButton() {
    RaziduveGiveHapticEvent::Get(kHapticIntensity, kHapticSharpness).SendGlobal();
    ToggleRoomPanelVisibilityEvent::Get(m_ChainID, State::Close).SendGlobal();
    TryUnlockItem(/*forPicker=*/true);
    ShowBoardTutorialIfRequired();
}

// For an upgradeable block the experience is granted here, once a variant is paid for, and not
// when the block is bought. SendUnlockItemEvent grants it for blocks that are not upgradeable.
void RoomUpgradePanel::UnlockItemCustomization() {
    if (!m_IsRecustomize) GainExperienceEvent::Get(m_RoomItemBlock->xpEarnAmount).SendGlobal();
    m_Selected = false;
    m_IsActive = false;
    TogglePanel(*m_CustomizationPanel, false);
    SendUnlockItemEvent(m_SelectedCustumizationItem);
    if (IsRoomShown()) ToggleNavigationBarVisibilityEvent::Get(true).SendGlobal();
}

void RoomUpgradePanel::SendUnlockItemEvent(const RoomItem& variant) {
    UnlockRoomItemEvent::Get(variant, m_ChainID, m_IsRecustomize).SendGlobal();
    Conditional::Wait(kReopenDelay).Do({this, [] {
                                            ToggleRoomPanelVisibilityEvent::Get(-1, State::Open).SendGlobal();
                                        }});
    // Without the reset, PreviewItemUpgrade(0) for the next block could take its first variant for
    // a repeat and send no preview.
    m_CurrentSelectedCustomizationIndex = -1;
    if (!m_RoomItemBlock->IsUpgradeable()) GainExperienceEvent::Get(m_RoomItemBlock->xpEarnAmount).SendGlobal();
}

bool RoomUpgradePanel::IsRoomShown() const {
    return SceneTransitionManager::HasInstance() &&
           SceneTransitionManager::Instance()->CurrentSceneId() == SceneId::Room;
}

// The conditions are tested when the hand is due, not when the hint was scheduled, so a hint that
// comes up after the player has left the room shows nothing.
void RoomUpgradePanel::ShowTutorial(const Vec3& position) const {
    if (SerializationContext::Default().GetBool(kHintsShownKey, false) || !IsRoomShown()) return;
    Tutorial::HideHand();
    Transform& hand = Tutorial::SetHandPosition(position);
    Tweens::Scale(hand, kHandScale, kHandPulse).SetEase(Ease::OutQuad).SetLoops(-1, LoopType::Restart);
}

// Applies only between the two saved keys, when the first is set and the second is not. The icon's
// position is read inside the callback, two frames later, and not while the panel is still being
// set up.
void RoomUpgradePanel::ShowSecondHint() {
    const SerializationContext& context = SerializationContext::Default();
    if (!context.GetBool(kFirstHintShownKey, false) || context.GetBool(kHintsShownKey, false)) return;
    m_TutorialCond =
        Conditional::WaitFrames(kUnlockHintFrames).Do({this, [this] { ShowTutorial(GetUnlockItemIconPos()); }});
}

void RoomUpgradePanel::ShowPickerHint() {
    if (SerializationContext::Default().GetBool(kHintsShownKey, false)) return;
    // Drops an unlock hint still waiting, which would otherwise bring the hand back to the unlock
    // panel's icon.
    m_TutorialCond.Cancel();
    Conditional::WaitFrames(kPickerHintFrames).Do({this, [this] {
                                                       m_ImagePositions.clear();
                                                       for (const Ref<Image>& image : m_CustomizationImages) {
                                                           m_ImagePositions.push_back(image->GetTransform().Position());
                                                       }
                                                       Tutorial::HideHand();
                                                       m_TutorialRepeatCond = Conditional::Repeat(
                                                           kPickerHintStep, kPickerHintRepeats,
                                                           Bind<&RoomUpgradePanel::ShowTutorialOnRandomPreviewItem>(
                                                               this));
                                                   }});
}

// Goes round the slots in order, despite the name: with three positions the counter gives 0, 1, 2,
// 0. It is not reset, so a later round carries on from there. The empty test also prevents a
// modulo by zero.
void RoomUpgradePanel::ShowTutorialOnRandomPreviewItem() {
    Tutorial::HideHand();
    if (m_ImagePositions.empty()) return;
    ShowTutorial(m_ImagePositions[static_cast<size_t>(m_PreviewItemTutIndex) % m_ImagePositions.size()]);
    ++m_PreviewItemTutIndex;
}

// m_ImagePositions starts with three entries, so even the first selection is counted. The
// automatic choice of variant 0 makes the count 1, which is not above the step count of 1. The
// next different choice makes it 2, stops the repeating hand and points at the done button.
void RoomUpgradePanel::ShowDoneHint() {
    if (m_ImagePositions.empty()) return;
    Tutorial::HideHand();
    if (++m_TutorialClickCount <= m_UpgradeTutorialStepCount) return;
    m_TutorialRepeatCond.Cancel();
    ShowTutorial(m_CustomizationDoneButton->Position());
}

// The hints take two uses to finish: the first sets kFirstHintShownKey, which lets ShowSecondHint
// run, and the second sets kHintsShownKey, which silences the rest.
void RoomUpgradePanel::ShowBoardTutorialIfRequired() {
    SerializationContext& context = SerializationContext::Default();
    if (context.GetBool(kHintsShownKey, false)) return;
    Tutorial::HideHand();
    if (!context.GetBool(kFirstHintShownKey, false)) {
        context.SetBool(kFirstHintShownKey, true);
        return;
    }
    context.SetBool(kHintsShownKey, true);
    m_ImagePositions.clear();
    Conditional::WaitFrames(kBoardPingFrames).Do({this, [] { PingSceneEvent::Get(SceneId::Board).SendGlobal(); }});
}

}  // namespace Rooms::UI
