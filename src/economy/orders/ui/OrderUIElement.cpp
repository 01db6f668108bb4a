/*
 * Runs one order card from creation to reuse. `OnCreate` hides the deliver button by alpha and
 * starts its wobble, and must come before the other methods because it finds the graphic they
 * fade. `UpdateContent` then binds an order and fills in pictures and rewards, and the order's
 * state arrives through `SetCompleted` and `SetCompletedBackgrounds`. A press hands the bound
 * order to `OrderManager`; `OnGetDestroyed` fades the customer out and reports back, and
 * `OnRecycled` unbinds the order so that the card can take another.
 */
#include "economy/orders/ui/OrderUIElement.h"

#include <utility>

#include <fmt/format.h>

#include "board/components/IconRenderer.h"
#include "economy/orders/OrderManager.h"
#include "engine/animation/Tweens.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Errors.h"
#include "events/records/CatalogueEvents.h"
#include "framework/helpers/RequireFields.h"
#include "shell/helpers/UIExtensions.h"

namespace Orders {
namespace {

using BoardManagement::IconRenderer;
using BoardManagement::Helpers::UIExtensions::SetSpriteNullSafe;

constexpr float kFadeSeconds = 0.3F;

/// The button's call for attention: a bounce of its size together with a wobble, then a rest.
const Punch kPunch{.strength = Vec3(0.24F), .vibrato = 0, .elasticity = 0.8F};
constexpr float kPunchSeconds = 0.8F;
const Shake kShake{.strength = {0, 0, 28}, .vibrato = 13, .randomness = 90, .fadeOut = true};
constexpr float kShakeSeconds = 0.9F;
constexpr float kRestSeconds = 1;

/// The picture that the template's icon renderer gives, if any.
Ref<Sprite> IconOf(const Ref<ItemTemplate>& itemTemplate) {
    const auto renderer = itemTemplate ? itemTemplate->GetComponent<IconRenderer>() : nullptr;
    return renderer ? renderer->GetIcon() : nullptr;
}

void SetAlpha(Graphic& graphic, float alpha) {
    Color color = graphic.GetColor();
    color.a = alpha;
    graphic.SetColor(color);
}

}  // namespace

// The button's graphic, the order, the completed state and the wobble are left out because they
// are set at run time.
void OrderUIElement::Describe(TypeInfo<OrderUIElement>& type) {
    type.Field("m_IconImages", &OrderUIElement::m_IconImages);
    type.Field("m_IconButtons", &OrderUIElement::m_IconButtons);
    type.Field("m_CompletedIndicators", &OrderUIElement::m_CompletedIndicators);
    type.Field("m_AllCompletedIndicators", &OrderUIElement::m_AllCompletedIndicators);
    type.Field("m_Orders", &OrderUIElement::m_Orders);
    type.Field("m_GoldRewardText", &OrderUIElement::m_GoldRewardText);
    type.Field("m_ItemRewardImage", &OrderUIElement::m_ItemRewardImage);
    type.Field("m_CharImage", &OrderUIElement::m_CharImage);
    type.Field("m_Button", &OrderUIElement::m_Button);
    type.Field("m_ReadyPanel", &OrderUIElement::m_ReadyPanel);
}

void OrderUIElement::OnValidate() {
    RequireFields({{"m_GoldRewardText", m_GoldRewardText},
                   {"m_ItemRewardImage", m_ItemRewardImage},
                   {"m_CharImage", m_CharImage},
                   {"m_Button", m_Button}});
    // The lists run in parallel, so the other methods check an index against one of them and use
    // it in another. More than `kMaxItems` of each passes too, as long as the counts agree.
    if (m_IconButtons.size() != m_IconImages.size() || m_Orders.size() != m_IconImages.size() ||
        m_CompletedIndicators.size() != m_IconImages.size() || m_AllCompletedIndicators.size() != m_IconImages.size() ||
        m_IconImages.size() < Order::kMaxItems) {
        throw ContentError(
            fmt::format("An order card needs {} of each: icons, their buttons, frames and both kinds "
                        "of indicator",
                        Order::kMaxItems));
    }
    if (!m_Button->Node().GetComponent<Image>()) throw ContentError("The deliver button needs an Image of its own");
}

void OrderUIElement::OnCreate() {
    // Added once for the card's whole life: a press reads `m_Order` at that moment, so reuse needs
    // no new listener.
    m_Button->OnClick().AddListener(Bind<&OrderUIElement::TryFinishOrder>(this));
    // The node stays active throughout; alpha and the interactable flag alone decide whether the
    // button is seen and can be pressed.
    m_Button->Node().SetActive(true);
    m_ButtonGraphic = m_Button->Node().GetComponent<Image>();
    SetAlpha(*m_ButtonGraphic, 0);
    if (m_ReadyPanel) SetAlpha(*m_ReadyPanel, 0);
    m_IsCompleted = false;
    m_Button->SetInteractable(false);
    m_CharImage->SetColor(Color::White());

    Transform& button = m_Button->GetTransform();
    m_ShakeSequence = Tweens::NewSequence()
                          .Append(Tweens::PunchScale(button, kPunch, kPunchSeconds).SetEase(Ease::OutBounce))
                          .Join(Tweens::ShakeRotation(button, kShake, kShakeSeconds))
                          .AppendInterval(kRestSeconds)
                          .SetLoops(kEndless);
}

void OrderUIElement::TryFinishOrder() {
    // An idle card has no order, and a press on it changes nothing.
    if (!m_Order || !OrderManager::HasInstance()) return;
    OrderManager::Instance()->TryFinishOrder(m_Order);
    // The order has left the queue, which arranges this card no more: a second press would find it not ready.
    m_Button->SetInteractable(false);
}

void OrderUIElement::OnDestroy() {
    m_ShakeSequence.Kill();
}

void OrderUIElement::SetCharImage(Ref<Sprite> sprite) {
    SetSpriteNullSafe(*m_CharImage, sprite);
}

Transform& OrderUIElement::GetItemIconTransform(int i) const {
    // `at` throws `std::out_of_range` for an index without an icon, a negative one included.
    return m_IconImages.at(i)->GetTransform();
}

void OrderUIElement::OnRecycled() {
    // Stopped before the alphas are reset, or a running fade would go on overwriting them.
    KillCompletionTweens();
    // Without this the next order's `SetCompleted(true)` would return early and leave its button
    // hidden.
    m_IsCompleted = false;
    m_Button->SetInteractable(false);
    m_CharImage->SetColor(Color::White());
    SetAlpha(*m_ButtonGraphic, 0);
    if (m_ReadyPanel) SetAlpha(*m_ReadyPanel, 0);
    m_Order = nullptr;
}

// The order must not be null. Lines beyond the card's frames are ignored.
void OrderUIElement::UpdateContent(std::shared_ptr<Order> order) {
    m_Order = std::move(order);
    size_t shown = 0;
    for (size_t j = 0; j < m_Order->items.size() && j < m_Orders.size(); ++j) {
        m_Orders[j]->SetActive(true);
        const Ref<ItemTemplate> itemTemplate = m_Order->items[j]->itemTemplate;
        // `shown` counts icons, not lines: with templates A, none, B the three frames are switched
        // on, A and B take icons 0 and 1, and icon 2 is hidden.
        if (!itemTemplate) continue;
        BindableEvent<>& click = m_IconButtons[shown]->OnClick();
        // A reused card still has the listener of its previous order, and a tap would show that
        // item's info as well.
        click.RemoveAllListeners();
        click.AddListener({this, [this, itemTemplate] { ShowInfo(itemTemplate); }});
        SetSpriteNullSafe(*m_IconImages[shown], IconOf(itemTemplate));
        m_IconImages[shown]->Node().SetActive(true);
        ++shown;
    }
    for (size_t i = shown; i < m_IconImages.size(); ++i) m_IconImages[i]->Node().SetActive(false);

    m_GoldRewardText->SetText(fmt::format("+{}", m_Order->rewardGold));
    const bool paysItem = m_Order->HasRewardItem();
    // `rewardItem` is read only once the order is known to pay an item.
    if (paysItem) SetSpriteNullSafe(*m_ItemRewardImage, IconOf(m_Order->rewardItem->Template()));
    m_ItemRewardImage->Node().SetActive(paysItem);
}

void OrderUIElement::ShowInfo(const Ref<ItemTemplate>& itemTemplate) const {
    Catalogue::ShowInfoEvent::Get(itemTemplate).SendGlobal();
}

void OrderUIElement::SetCompleted(bool isCompleted) {
    // A press leaves `m_IsCompleted` true, so a repeated `SetCompleted(true)` does not make the
    // button pressable again.
    if (isCompleted == m_IsCompleted) return;
    m_IsCompleted = isCompleted;
    // The opposite fade may still be running, for instance when an order is ready for only 0.1 of
    // the 0.3 seconds, and two fades would fight over one alpha.
    KillCompletionTweens();
    if (!isCompleted) {
        // Takes effect at once, so that the button cannot be pressed while it fades out.
        m_Button->SetInteractable(false);
        Tweens::Fade(*m_ButtonGraphic, 0, kFadeSeconds).SetEase(Ease::InQuad);
        if (m_ReadyPanel) Tweens::Fade(*m_ReadyPanel, 0, kFadeSeconds).SetEase(Ease::InQuad);
        Tweens::Fade(*m_CharImage, 1, kFadeSeconds).SetEase(Ease::OutQuad);
        return;
    }
    m_Button->SetInteractable(true);
    Tweens::Fade(*m_ButtonGraphic, 1, kFadeSeconds).SetEase(Ease::OutQuad);
    if (m_ReadyPanel) Tweens::Fade(*m_ReadyPanel, 1, kFadeSeconds).SetEase(Ease::OutQuad);
    SetIndicators(false, true);
}

// Needs a bound order. A line counts as satisfied when its candidates exist and are not empty;
// marks past the order's last line keep their state.
void OrderUIElement::SetCompletedBackgrounds() {
    for (size_t i = 0; i < m_Order->items.size() && i < m_CompletedIndicators.size(); ++i) {
        const auto& candidates = m_Order->items[i]->candidateInstances;
        const bool satisfied = candidates && !candidates->empty();
        m_CompletedIndicators[i]->SetEnabled(satisfied);
        m_AllCompletedIndicators[i]->SetEnabled(satisfied);
    }
}

void OrderUIElement::OnGetDestroyed(Action onComplete) {
    Tweens::Fade(*m_CharImage, 0, kFadeSeconds)
        .SetEase(Ease::InQuad)
        .OnComplete({this, [this, onComplete = std::move(onComplete)] {
                         // Cleared first: the report may give this very card to a new order, ready at once.
                         SetIndicators(false, false);
                         if (onComplete) onComplete();
                     }});
}

void OrderUIElement::KillCompletionTweens() const {
    // Also stops a fade-out begun by `OnGetDestroyed`, whose report waits for that fade to
    // complete.
    Tweens::KillAll(m_CharImage);
    Tweens::KillAll(m_ButtonGraphic);
    if (m_ReadyPanel) Tweens::KillAll(m_ReadyPanel);
    Tweens::KillAll(m_Button);
}

// Sets the marks of every frame, whatever the order's length, and needs no bound order.
void OrderUIElement::SetIndicators(bool completed, bool allCompleted) const {
    for (const Ref<Image>& image : m_CompletedIndicators) image->SetEnabled(completed);
    for (const Ref<Image>& image : m_AllCompletedIndicators) image->SetEnabled(allCompleted);
}

}  // namespace Orders
