/*
 * Lets the player choose between two amounts of an offer. An event brings the content, SetValues
 * wires both buttons to it when the window is ready, and either button ends in Close, which shuts
 * both and runs the matching action. The claim button is off while an ad is running and comes back
 * when the ad is missed.
 */
#include "economy/shop/ResourceRewardPopup.h"

#include <string>

#include <fmt/format.h>

#include "engine/content/TypeInfo.h"
#include "engine/text/Unicode.h"
#include "framework/helpers/RequireFields.h"
#include "shell/helpers/UIExtensions.h"
#include "shell/popup/Popup.h"

namespace Shop {
namespace {

using OrrinTemplateProjects::UI::Popup;

}  // namespace

void ResourceRewardPopup::Describe(TypeInfo<ResourceRewardPopup>& type) {
    type.Field("rewardedButton", &ResourceRewardPopup::m_RewardedButton);
    type.Field("claimButton", &ResourceRewardPopup::m_ClaimButton);
    type.Field("rewardText", &ResourceRewardPopup::m_RewardText);
    type.Field("rewardImage", &ResourceRewardPopup::m_RewardImage);
}

void ResourceRewardPopup::OnValidate() {
    RequireFields({{"rewardedButton", m_RewardedButton},
                   {"claimButton", m_ClaimButton},
                   {"rewardText", m_RewardText},
                   {"rewardImage", m_RewardImage}});
}

void ResourceRewardPopup::OnStart() {
    GEM::AddListener(Bind<&ResourceRewardPopup::OnPopupShow>(this));
    // Added once for all showings: SetValues clears only the success and click listeners, so these
    // two stay.
    m_RewardedButton->OnFail().AddListener(Bind<&ResourceRewardPopup::OnAdMissed>(this));
    m_RewardedButton->OnTimeout().AddListener(Bind<&ResourceRewardPopup::OnAdMissed>(this));
}

void ResourceRewardPopup::OnPopupShow(ShowPopupEvent<ResourceRewardPopup>& evt) {
    if (!evt.popupContent) return;
    evt.ContentAs<Content>();
    // Shares ownership of the content, so that it is still there after the event, when SetValues
    // and the buttons read it.
    m_Content = std::static_pointer_cast<const Content>(evt.popupContent);
    Popup::Show(Bind<&ResourceRewardPopup::SetValues>(this), /*enableExit=*/false, /*bgEnabled=*/false);
}

Ref<SceneNode> ResourceRewardPopup::SetValues() {
    const IShopItem& item = *m_Content->ShopItem;
    // The same buttons serve each showing. Without the clearing, a second showing would run Close
    // twice for one press.
    m_RewardedButton->OnSuccess().RemoveAllListeners();
    m_ClaimButton->OnClick().RemoveAllListeners();

    // The ad may have answered within the press already.
    const auto whileTheAdRuns = [this] {
        // Switching the claim off after the ad has already failed would undo OnAdMissed and leave
        // a window with no way out.
        if (m_RewardedButton->AwaitsAnswer()) m_ClaimButton->SetInteractable(false);
    };
    m_RewardedButton->Enable({this, whileTheAdRuns}, Engine::Unicode::ToLower(item.Name()));
    m_RewardedButton->OnSuccess().AddListener(Bind<&ResourceRewardPopup::OnAdWatched>(this));
    m_ClaimButton->OnClick().AddListener(Bind<&ResourceRewardPopup::OnClaimButton>(this));
    // Close left the button off at the end of the previous showing.
    m_ClaimButton->SetInteractable(true);

    m_RewardText->SetText(fmt::format("<sprite name={}>  +{}", item.Name(), item.GetPaymentData().quantity));
    BoardManagement::Helpers::UIExtensions::SetSpriteNullSafe(*m_RewardImage, m_Content->Sprite);
    return Node();
}

void ResourceRewardPopup::OnAdWatched() {
    Close(m_Content->OnRewarded);
}

void ResourceRewardPopup::OnClaimButton() {
    Close(m_Content->OnClaim);
}

void ResourceRewardPopup::Close(const Action& choice) {
    // Both buttons go off before the choice runs, so that one showing grants one choice.
    m_RewardedButton->Disable();
    m_ClaimButton->SetInteractable(false);
    UI::PopupExitEvent::Get(UI::PopupExitEvent::kDefaultWaitTime).SendGlobal();
    // A copy: the choice may bring the next showing, which replaces the content.
    const Action run = choice;  // NOLINT(performance-unnecessary-copy-initialization)
    if (run) run();
}

void ResourceRewardPopup::OnAdMissed() {
    // The listeners outlast the window, so a late answer must not touch the button unless this
    // popup is the one open.
    if (m_Content && Popup::IsOpenWith(Node())) m_ClaimButton->SetInteractable(true);
}

}  // namespace Shop
