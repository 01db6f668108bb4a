/*
 * Shows the player's level and reward icons in the shared window, and sends the icons off when a
 * level-up is left. OnPopupShow stores the images and hands SetValues to Popup::Show, which calls
 * it when the window is free. Leaving sends a PopupExitEvent that Popup and OnPopUpClose both
 * hear: the first waits out the flight, the second starts it.
 */
#include "shell/popup/LevelPopup.h"

#include <string>

#include "engine/animation/Tweens.h"
#include "engine/content/TypeInfo.h"
#include "events/accessors/Level.h"
#include "framework/helpers/RequireFields.h"
#include "shell/helpers/UIExtensions.h"
#include "shell/navigation/SceneTransitionManager.h"
#include "shell/popup/Popup.h"

namespace UI {
namespace {

using OrrinTemplateProjects::UI::Popup;
using SceneManagement::SceneId;
using SceneManagement::SceneTransitionManager;

/// The window waits this long, so the rewards arrive as it begins to close.
constexpr float kFlightTime = 0.7F;
constexpr float kShrinkTime = 0.5F;
constexpr float kFlightScale = 0.5F;

void FlyAway(Transform& icon, const Vec3& goal) {
    // The home position is copied before the tween moves the icon, so the end of the sequence can
    // put it back, hidden, for the next showing.
    const auto putBack = [&icon, home = icon.AnchoredPosition()] {
        icon.Node().SetActive(false);
        icon.SetAnchoredPosition(home);
    };
    // Both tweens start together: the icon is down to half its size after 0.5 s and flies the last
    // 0.2 s of 0.7 s like that.
    Tweens::NewSequence()
        .Append(Tweens::Move(icon, goal, kFlightTime).SetEase(Ease::InBack))
        .Join(Tweens::Scale(icon, icon.LocalScale() * kFlightScale, kShrinkTime))
        .SetTarget(icon)
        .OnKill({&icon, putBack});
}

}  // namespace

void LevelPopup::Describe(TypeInfo<LevelPopup>& type) {
    type.Field("m_UIRewardImageContainer", &LevelPopup::m_UIRewardImageContainer);
    type.Field("m_RewardsCanvas", &LevelPopup::m_RewardsCanvas);
    type.Field("m_IsInfo", &LevelPopup::m_IsInfo);
    type.Field("m_LevelText", &LevelPopup::m_LevelText);
    type.Field("m_ContinueButton", &LevelPopup::m_ContinueButton);
    type.Operation("OnContinueButton", &LevelPopup::OnContinueButton);
}

void LevelPopup::OnValidate() {
    RequireFields({{"m_UIRewardImageContainer", m_UIRewardImageContainer}, {"m_RewardsCanvas", m_RewardsCanvas}});
    if (!m_IsInfo) RequireFields({{"m_LevelText", m_LevelText}, {"m_ContinueButton", m_ContinueButton}});
}

void LevelPopup::OnStart() {
    GEM::AddListener(Bind<&LevelPopup::OnPopupShow>(this));
    // Only the level-up popup hears exits, so OnPopUpClose can use m_ContinueButton, which
    // OnValidate demands of that kind, without a null test.
    if (!m_IsInfo) GEM::AddListener(Bind<&LevelPopup::OnPopUpClose>(this));
}

void LevelPopup::OnPopupShow(Shop::ShowPopupEvent<LevelPopup>& evt) {
    const auto& content = evt.ContentAs<Content>();
    if (content.IsInfo != m_IsInfo) return;

    if (!m_IsInfo) {
        // A level-up without a list must not show the images of the one before it.
        m_RewardImages = content.RewardImages.value_or(Sprites());
    } else if (content.RewardImages) {
        m_RewardImages = *content.RewardImages;
        return;
    }
    Popup::Show(Bind<&LevelPopup::SetValues>(this), /*enableExit=*/m_IsInfo, /*bgEnabled=*/false);
}

Ref<SceneNode> LevelPopup::SetValues() {
    if (m_LevelText) m_LevelText->SetText(std::to_string(LevelProgression::Level::Current()));
    if (m_ContinueButton) m_ContinueButton->SetEnabled(true);

    m_RewardsCanvas->Node().SetActive(!m_RewardImages.empty());
    // The slots set the bound: with 5 slots and 3 images, slots 0 to 2 are filled and 3 and 4
    // switched off.
    for (size_t i = 0; i < m_UIRewardImageContainer.size(); ++i) {
        Image& slot = *m_UIRewardImageContainer[i];
        const bool isUsed = i < m_RewardImages.size();
        // A reward of the last showing may still be in the air.
        Tweens::KillAll(slot.GetTransform());
        // Ending a flight hides the icon and leaves it shrunk, so scale and activity have to be
        // set after the kill.
        slot.GetTransform().SetLocalScale(Vec3(1));
        slot.Node().SetActive(isUsed);
        if (isUsed) BoardManagement::Helpers::UIExtensions::SetSpriteNullSafe(slot, m_RewardImages[i]);
    }
    return Node();
}

void LevelPopup::OnContinueButton() {
    const bool rewardsFly = !m_IsInfo && !m_RewardImages.empty();
    PopupExitEvent::Get(rewardsFly ? kFlightTime : 0).SendGlobal();
}

void LevelPopup::OnPopUpClose(PopupExitEvent& /*evt*/) {
    if (!Popup::IsOpenWith(Node()) || !m_ContinueButton->Enabled()) return;
    // The disabled button marks the flight as begun. Another exit during the wait stops at the
    // test above instead of launching the icons again; SetValues enables the button for the next
    // showing.
    m_ContinueButton->SetEnabled(false);
    AnimateReward();
}

void LevelPopup::AnimateReward() {
    const Ref<Transform> button = SceneTransitionManager::Instance()->GetSceneButtonTransform(SceneId::Board);
    if (!button) return;
    for (const Ref<Image> slot : m_UIRewardImageContainer) {
        if (slot->Node().ActiveInHierarchy()) FlyAway(slot->GetTransform(), button->Position());
    }
}

}  // namespace UI
