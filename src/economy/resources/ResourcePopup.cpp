/*
 * Fills the cards of one resource's popup from its section and opens the window on two events: a
 * shortage of that resource, or a request that names it. In the energy popup a stored flag decides
 * whether the first card or the free button shows. While the flag is unset, a shortage opens the
 * window without an exit and a hand then points at the free button. Taking the refill sets the
 * flag, brings the cards back and lets the player leave.
 */
#include "economy/resources/ResourcePopup.h"

#include "engine/animation/Tweens.h"
#include "engine/content/TypeInfo.h"
#include "events/saving/SerializationContext.h"
#include "framework/helpers/RequireFields.h"
#include "framework/steps/Conditional.h"
#include "shell/flights/ItemAnimator.h"
#include "shell/popup/Popup.h"
#include "shell/tutorial/Tutorial.h"

namespace ResourceManagement {
namespace {

using OrrinTemplateProjects::UI::Popup;
using Tutorials::Tutorial;

constexpr float kHandDelay = 0.5F;
constexpr float kHandScale = 0.65F;
constexpr float kHandPulseSeconds = 1;

}  // namespace

void ResourcePopup::Describe(TypeInfo<ResourcePopup>& type) {
    type.Field("m_PurchaseButton", &ResourcePopup::m_PurchaseButton);
    type.Field("m_PurchaseButtonParent", &ResourcePopup::m_PurchaseButtonParent);
    type.Field("ShopSection", &ResourcePopup::ShopSection);
    type.Field("m_ResourceType", &ResourcePopup::m_ResourceType);
    type.Field("m_ButtonText", &ResourcePopup::m_ButtonText);
    type.Operation("GainFreeResourceOnTutorial", &ResourcePopup::GainFreeResourceOnTutorial);
}

void ResourcePopup::OnValidate() {
    RequireFields({{"ShopSection", ShopSection}});
    // The button fields are used only on the tutorial path, which OnStart enters for energy alone.
    if (m_ResourceType == ResourceType::Energy) {
        RequireFields({{"m_PurchaseButton", m_PurchaseButton},
                       {"m_PurchaseButtonParent", m_PurchaseButtonParent},
                       {"m_ButtonText", m_ButtonText}});
    }
}

void ResourcePopup::OnStart() {
    GEM::AddListener(Bind<&ResourcePopup::OnNotEnoughResource>(this));
    GEM::AddListener(Bind<&ResourcePopup::OnShowPopup>(this));

    m_ShopItems = Node().GetComponentsInChildren<Shop::ShopItemUI>();
    const auto& items = ShopSection->GetShopItems();
    // Cards and items are paired by index. With four items and three cards the first three are
    // bound, and the fourth logs the error and ends the loop.
    for (size_t i = 0; i < items.size(); ++i) {
        if (i >= m_ShopItems.size()) {
            Log::Error("Not enough ui for resource shop item");
            break;
        }
        m_ShopItems[i]->SetValues(items[i]);
    }
    // Comes after the binding, because SetValues can switch the buy button of a counted item on,
    // which would undo what ShowCards hides.
    if (m_ResourceType == ResourceType::Energy) PreparePopupForTutorial();
}

bool ResourcePopup::IsTutorialPending() const {
    return !SerializationContext::Default().GetBool(kTutorialShownKey, false);
}

void ResourcePopup::PreparePopupForTutorial() {
    const bool done = !IsTutorialPending();
    if (!done) {
        AssignPurchaseButton();
        m_ButtonText->SetText("FREE");
    }
    ShowCards(done);
}

void ResourcePopup::AssignPurchaseButton() {
    m_PurchaseButton->OnClick().RemoveAllListeners();
    m_PurchaseButton->OnClick().AddListener(Bind<&ResourcePopup::GainFreeResourceOnTutorial>(this));
}

// Before the tutorial is done, the free button takes the place of the first card and the other
// cards stay in view without their buy buttons, so the refill is the one thing to take.
void ResourcePopup::ShowCards(bool tutorialDone) {
    m_PurchaseButtonParent->SetActive(!tutorialDone);
    if (!m_ShopItems.empty()) m_ShopItems.front()->Node().SetActive(tutorialDone);
    for (const Ref<Shop::ShopItemUI>& card : m_ShopItems) card->TogglePurchaseButton(tutorialDone);
}

void ResourcePopup::OnNotEnoughResource(NotEnoughResourceEvent& evt) {
    if (evt.type != m_ResourceType) return;
    // Only the energy popup has the free refill that leads out of a window without an exit.
    const bool pending = m_ResourceType == ResourceType::Energy && IsTutorialPending();
    Popup::Show({this, [this] { return Ref<SceneNode>(Node()); }}, /*enableExit=*/!pending, /*bgEnabled=*/false);
    if (pending) Conditional::Wait(kHandDelay).Do(Bind<&ResourcePopup::PointAtFreeButton>(this));
}

void ResourcePopup::PointAtFreeButton() {
    // Checked again because half a second has passed since the window was asked for: the refill
    // may be taken or the window gone.
    if (!IsTutorialPending() || !Popup::IsShowing()) return;
    Transform& hand = Tutorial::SetHandPosition(m_PurchaseButton->GetTransform().Position());
    // The pulse repeats without end, so its handle is kept for GainFreeResourceOnTutorial to kill.
    m_HandPulse = Tweens::Scale(hand, kHandScale, kHandPulseSeconds).SetEase(Ease::OutQuad).SetLoops(-1);
    Tutorial::SetBubbleText("Get more energy to keep playing!");
}

void ResourcePopup::OnPopupShow(Shop::ShowPopupEvent<ResourcePopup>& evt) {
    OnShowPopup(evt);
}

void ResourcePopup::OnShowPopup(Shop::ShowPopupEvent<ResourcePopup>& evt) {
    if (!evt.popupContent) return;
    if (evt.ContentAs<ResourcePopupContent>().resourceType != m_ResourceType) return;
    Popup::Show({this, [this] { return Ref<SceneNode>(Node()); }}, /*enableExit=*/true, /*bgEnabled=*/false);
}

void ResourcePopup::GainFreeResourceOnTutorial() {
    EarnResourceEvent::Get(m_ResourceType, kFreeAmount).SendGlobal();
    Shop::ItemAnimator::AnimateTypeSpiral(m_ResourceType);
    ShowCards(/*tutorialDone=*/true);

    SerializationContext& context = SerializationContext::Default();
    // From here on IsTutorialPending answers false, so later shortages open with an exit and a
    // PointAtFreeButton that is still waiting does nothing.
    context.SetBool(kTutorialShownKey, true);
    context.Push();

    Popup::ToggleExit(true);
    m_HandPulse.Kill();
    Tutorial::HideHand();
    Tutorial::HideBubble();
}

}  // namespace ResourceManagement
