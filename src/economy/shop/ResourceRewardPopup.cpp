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
    type.Field("rewardedButton", &ResourceRewardPopup::rewardedButton);
    type.Field("claimButton", &ResourceRewardPopup::claimButton);
    type.Field("rewardText", &ResourceRewardPopup::rewardText);
    type.Field("rewardImage", &ResourceRewardPopup::rewardImage);
}

void ResourceRewardPopup::OnValidate() {
    RequireFields({{"rewardedButton", rewardedButton},
                   {"claimButton", claimButton},
                   {"rewardText", rewardText},
                   {"rewardImage", rewardImage}});
}

void ResourceRewardPopup::OnStart() {
    GEM::AddListener(Bind<&ResourceRewardPopup::OnPopupShow>(this));
    rewardedButton->OnFail().AddListener(Bind<&ResourceRewardPopup::OnAdMissed>(this));
    rewardedButton->OnTimeout().AddListener(Bind<&ResourceRewardPopup::OnAdMissed>(this));
}

void ResourceRewardPopup::OnPopupShow(ShowPopupEvent<ResourceRewardPopup>& evt) {
    if (!evt.popupContent) return;
    evt.ContentAs<Content>();
    m_Content = std::static_pointer_cast<const Content>(evt.popupContent);
    Popup::Show(Bind<&ResourceRewardPopup::SetValues>(this), /*enableExit=*/false, /*bgEnabled=*/false);
}

Ref<SceneNode> ResourceRewardPopup::SetValues() {
    const IShopItem& item = *m_Content->ShopItem;
    rewardedButton->OnSuccess().RemoveAllListeners();
    claimButton->OnClick().RemoveAllListeners();

    // The ad may have answered within the press already.
    const auto whileTheAdRuns = [this] {
        if (rewardedButton->AwaitsAnswer()) claimButton->SetInteractable(false);
    };
    rewardedButton->Enable({this, whileTheAdRuns}, Engine::Unicode::ToLower(item.Name()));
    rewardedButton->OnSuccess().AddListener(Bind<&ResourceRewardPopup::OnAdWatched>(this));
    claimButton->OnClick().AddListener(Bind<&ResourceRewardPopup::OnClaimButton>(this));
    claimButton->SetInteractable(true);

    rewardText->SetText(fmt::format("<sprite name={}>  +{}", item.Name(), item.GetPaymentData().quantity));
    BoardManagement::Helpers::UIExtensions::SetSpriteNullSafe(*rewardImage, m_Content->Sprite);
    return Node();
}

void ResourceRewardPopup::OnAdWatched() {
    Close(m_Content->OnRewarded);
}

void ResourceRewardPopup::OnClaimButton() {
    Close(m_Content->OnClaim);
}

void ResourceRewardPopup::Close(const Action& choice) {
    rewardedButton->Disable();
    claimButton->SetInteractable(false);
    UI::PopupExitEvent::Get(UI::PopupExitEvent::kDefaultWaitTime).SendGlobal();
    // A copy: the choice may bring the next showing, which replaces the content.
    const Action run = choice;
    if (run) run();
}

void ResourceRewardPopup::OnAdMissed() {
    if (m_Content && Popup::IsOpenWith(Node())) claimButton->SetInteractable(true);
}

}  // namespace Shop
