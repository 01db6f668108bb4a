#pragma once

#include <vector>

#include "economy/shop/ShopData.h"
#include "economy/shop/ShopItemUI.h"
#include "engine/animation/Tween.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "events/records/EconomyEvents.h"
#include "shell/hud/ResourcePopupContent.h"
#include "shell/popup/IPopupBehaviour.h"

namespace ResourceManagement {

/// The "not enough" popup of one resource: cards that sell it, opened when a source finds too little of it or from the
/// resource bar. The energy popup also gives a one-time refill: the first time energy runs short its first card makes
/// way for a "FREE" button, and the window has no exit until that has been taken.
///
/// It listens from its start hook on, so it waits for its first showing active, below a canvas that is switched off.
class ResourcePopup final : public SceneBehaviour, public UI::IPopupBehaviour<ResourcePopup> {
public:
    static constexpr std::string_view kTutorialShownKey = "resource_popup_tutorial_shown";
    static constexpr int kFreeAmount = 100;

    static void Describe(TypeInfo<ResourcePopup>& type);

    Ref<Shop::ShopSection> Section() const { return ShopSection; }

    void OnValidate() override;
    void OnPopupShow(Shop::ShowPopupEvent<ResourcePopup>& evt) override;
    void GainFreeResourceOnTutorial();

private:
    void OnStart() override;

    void OnNotEnoughResource(NotEnoughResourceEvent& evt);
    void OnShowPopup(Shop::ShowPopupEvent<ResourcePopup>& evt);
    bool IsTutorialPending() const;
    void PreparePopupForTutorial();
    void AssignPurchaseButton();
    void ShowCards(bool tutorialDone);
    void PointAtFreeButton();

    Ref<Button> m_PurchaseButton;
    Ref<SceneNode> m_PurchaseButtonParent;
    // NOLINTNEXTLINE(readability-identifier-naming)
    Ref<Shop::ShopSection> ShopSection;
    ResourceType m_ResourceType = ResourceType::Energy;
    Ref<Text> m_ButtonText;
    std::vector<Ref<Shop::ShopItemUI>> m_ShopItems;

    Tween m_HandPulse;
};

}  // namespace ResourceManagement
