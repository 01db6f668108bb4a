#pragma once

#include <memory>
#include <utility>

#include "economy/shop/ShopData.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/ads/RewardedButton.h"
#include "shell/popup/IPopupBehaviour.h"

namespace Shop {

/// What a rewarded offer opens once its price is paid: claim the plain amount, or watch an ad for the larger one. It
/// has no exit, so it closes only by one of the two.
///
/// It listens from its start hook on, so it waits for its first showing active, below a canvas that is switched off.
class ResourceRewardPopup final : public SceneBehaviour, public UI::IPopupBehaviour<ResourceRewardPopup> {
public:
    struct Content final : UI::IPopupContent {
        Content(std::shared_ptr<IShopItem> shopItem, Ref<Engine::Sprite> sprite, Action onRewarded, Action onClaim)
            : ShopItem(std::move(shopItem)),
              Sprite(sprite),
              OnRewarded(std::move(onRewarded)),
              OnClaim(std::move(onClaim)) {}

        // NOLINTBEGIN(readability-identifier-naming)
        std::shared_ptr<IShopItem> ShopItem;
        Ref<Engine::Sprite> Sprite;
        Action OnRewarded;
        Action OnClaim;
        // NOLINTEND(readability-identifier-naming)
    };

    static void Describe(TypeInfo<ResourceRewardPopup>& type);

    void OnValidate() override;
    void OnPopupShow(ShowPopupEvent<ResourceRewardPopup>& evt) override;

private:
    void OnStart() override;

    /// Runs when the window is ready for it.
    Ref<SceneNode> SetValues();
    void OnClaimButton();
    void OnAdWatched();
    /// The ad failed, was skipped or never came: the player may claim after all, since the popup has no other way out.
    void OnAdMissed();
    void Close(const Action& choice);

    Ref<Advertisement::RewardedButton> m_RewardedButton;
    Ref<Button> m_ClaimButton;
    Ref<Text> m_RewardText;
    Ref<Image> m_RewardImage;

    std::shared_ptr<const Content> m_Content;
};

}  // namespace Shop
