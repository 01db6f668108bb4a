/*
 * Shows the customers' orders as a strip of cards and registers itself with the OrderManager so
 * that the queue can drive it. A map leads from an order to its card. Removing an order takes it
 * out of the map at once, while its card stays in the frozen list until its closing animation
 * ends, then returns to a pool chosen by the order's number of lines. Arranging puts the ready
 * orders first around the frozen cards, and starts or hides the delivery hint, which waits some
 * frames, then counts its showing in the save.
 */
#include "economy/orders/ui/OrderCards.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "economy/orders/OrderManager.h"
#include "engine/animation/Tweens.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "events/bus/GlobalEventManager.h"
#include "events/saving/SerializationContext.h"
#include "framework/helpers/RequireFields.h"
#include "framework/steps/Conditional.h"
#include "shell/navigation/SceneTransitionManager.h"
#include "shell/tutorial/Tutorial.h"

namespace Orders {
namespace {

using Tutorials::Tutorial;

constexpr float kGrowSeconds = 0.3F;
// A new card keeps zero width for this long, so it reaches full width 0.15 + 0.3 = 0.45 seconds
// after CreateCard.
constexpr float kGrowDelay = 0.15F;
constexpr float kScrollSeconds = 0.3F;
constexpr float kSignSeconds = 0.4F;

/// Lets the strip settle before the hint measures where the button stands.
constexpr int kTutorialDelayFrames = 10;
constexpr float kTutorialFocusRadius = 0.125F;
constexpr float kTutorialFocusSoftness = 0.02F;
constexpr const char* kTutorialText = "Deliver the order to earn some coins!";

/// How the messages name an order: its first line's item and its gold.
std::string NameOf(const Order& order) {
    const Ref<ItemTemplate> first = order.items.empty() ? nullptr : order.items.front()->itemTemplate;
    // An order of 25 gold without lines, or whose first line has no template, comes out as "-25",
    // so a message can be built for such an order too.
    return fmt::format("{}-{}", first ? first->visibleName : std::string(), order.rewardGold);
}

}  // namespace

void OrderCards::Describe(TypeInfo<OrderCards>& type) {
    type.Field("m_OrderUIContainer", &OrderCards::m_OrderUIContainer);
    type.Field("m_OrderScrollRect", &OrderCards::m_OrderScrollRect);
    type.Field("m_OrdersLayout", &OrderCards::m_OrdersLayout);
    type.Field("m_NoOrderElement", &OrderCards::m_NoOrderElement);
    type.Field("m_CharSpriteProvider", &OrderCards::m_CharSpriteProvider);
    type.Field("m_UIElementBlueprint", &OrderCards::m_UIElementBlueprint);
}

void OrderCards::OnValidate() {
    RequireFields({{"m_OrderUIContainer", m_OrderUIContainer},
                   {"m_OrderScrollRect", m_OrderScrollRect},
                   {"m_OrdersLayout", m_OrdersLayout},
                   {"m_NoOrderElement", m_NoOrderElement},
                   {"m_CharSpriteProvider", m_CharSpriteProvider},
                   {"m_UIElementBlueprint", m_UIElementBlueprint}});
    // Refused here because CreateCard puts the component it finds on a new copy into the pool
    // without checking it.
    if (!m_UIElementBlueprint->GetComponent<OrderUIElement>()) {
        throw ContentError("The card blueprint of the orders has no OrderUIElement");
    }
}

void OrderCards::OnCreate() {
    m_NoOrderElement->Node().SetActive(true);
    GEM::AddListener(Bind<&OrderCards::OnOrderFinished>(this), Priority::Normal, Channel::kGame);
}

void OrderCards::OnStart() {
    // Only a queue of the scene's own: the cards make none. It gives its first orders once the board is read.
    if (OrderManager::HasInstance()) OrderManager::Instance()->SetCards(this);
}

void OrderCards::OnDestroy() {
    // The manager keeps a plain pointer, so it has to be cleared before this object goes. The
    // manager itself may already be gone by then.
    if (OrderManager::HasInstance()) OrderManager::Instance()->SetCards(nullptr);
}

std::deque<Ref<OrderUIElement>>& OrderCards::PoolFor(const Order& order) {
    // One line leads to pool 0, three lines to pool 2. An order without lines wraps round to a
    // huge index, and at() throws for it as it does for more lines than there are pools. The
    // number of lines must stay the same while a card is out, or the card returns to another pool
    // than it came from.
    return m_OrderUIElementPools.at(order.items.size() - 1);
}

void OrderCards::CreateCard(const std::shared_ptr<Order>& order) {
    auto& pool = PoolFor(*order);
    // A new card goes through the pool as well, so new and reused cards take the same path below.
    if (pool.empty()) {
        SceneNode& made = Instantiate(*m_UIElementBlueprint, m_OrderUIContainer->Node());
        pool.emplace_back(made.GetComponent<OrderUIElement>());
    }
    const Ref<OrderUIElement> card = pool.front();
    pool.pop_front();

    card->OnRecycled();
    Transform& frame = card->GetTransform();
    // A card taken back soon after it was shown may still be growing for its last order.
    Tweens::KillAll(frame);
    // Only the width starts at nothing, so the card opens sideways at its full height.
    frame.SetLocalScale({0, 1, 1});
    Tweens::Scale(frame, 1, kGrowSeconds).SetEase(Ease::OutBack).SetDelay(kGrowDelay);
    card->UpdateContent(order);
    card->SetCharImage(m_CharSpriteProvider->Get<Ref<Sprite>>());
    card->Node().SetActive(true);
    // Has to come before CheckNoOrderText, which takes an empty map to mean that the sign must
    // show.
    SetOrderUIElement(order, card);
    RebuildOrderLayout();
    CheckNoOrderText();
}

void OrderCards::UpdateCard(const std::shared_ptr<Order>& order) {
    // An order without a card is passed over silently here, while GetOrderUIElement throws for
    // one.
    if (const auto found = m_OrderUIElements.find(order); found != m_OrderUIElements.end()) {
        found->second->UpdateContent(order);
    }
}

void OrderCards::FreezeCard(const std::shared_ptr<Order>& order) {
    const auto found = m_OrderUIElements.find(order);
    if (found == m_OrderUIElements.end()) return;
    Freeze(found->second);
}

void OrderCards::Freeze(const Ref<OrderUIElement>& card) {
    // A card may be frozen by FreezeCard and again by RemoveCard. It is listed once, so
    // ArrangeCards does not place it twice.
    if (std::ranges::find(m_FrozenOrderElements, card) == m_FrozenOrderElements.end()) {
        m_FrozenOrderElements.push_back(card);
    }
    card->GetFinishButton()->SetInteractable(false);
}

// The order loses its card in the map straight away, so the card can no longer be updated or
// arranged through it, but DeliveryTarget still finds it in the frozen list. Without a card this
// returns early and onRemoved is never called.
void OrderCards::RemoveCard(const std::shared_ptr<Order>& order, Action onRemoved) {
    const Ref<OrderUIElement> card = UnsetOrderUIElement(order);
    if (!card) return;
    Freeze(card);
    card->OnGetDestroyed({this, [this, card, order, onRemoved = std::move(onRemoved)] {
                              std::erase(m_FrozenOrderElements, card);
                              card->Node().SetActive(false);
                              // Pooled before onRemoved runs, so that a card created in that
                              // callback can already reuse this one. The sign is checked last, and
                              // so takes such a new card into account.
                              PoolFor(*order).push_back(card);
                              RebuildOrderLayout();
                              if (onRemoved) onRemoved();
                              CheckNoOrderText();
                          }});
}

void OrderCards::ArrangeCards(const std::vector<std::shared_ptr<Order>>& ready,
                              const std::vector<std::shared_ptr<Order>>& waiting, bool readyCountChanged) {
    // The frozen cards from the left, so that putting each back moves none of those put back before it.
    std::vector<std::pair<int, Ref<OrderUIElement>>> frozen;
    // The places are read before the loops below move anything. With A, B, F, C on the strip, F
    // frozen and only C ready, the cards are first placed C, A, B, which pushes F to the end;
    // putting F back at 2 gives C, A, F, B.
    for (const Ref<OrderUIElement>& card : m_FrozenOrderElements) {
        frozen.emplace_back(card->Node().SiblingIndex(), card);
    }
    std::ranges::sort(frozen, {}, &std::pair<int, Ref<OrderUIElement>>::first);
    const std::vector<Ref<SceneNode>> before = StripCards();
    // The lines' marks first, so that a card that has just become ready shows the whole order's marks alone until the
    // next check.
    for (const auto* orders : {&ready, &waiting}) {
        // Throws for an order without a card, before any card has moved. Every order of both lists
        // must therefore have been given its card beforehand.
        for (const auto& order : *orders) GetOrderUIElement(order)->SetCompletedBackgrounds();
    }
    int place = 0;
    for (const auto* orders : {&ready, &waiting}) {
        const bool isReady = orders == &ready;
        for (const auto& order : *orders) {
            const Ref<OrderUIElement> card = GetOrderUIElement(order);
            card->SetCompleted(isReady);
            card->Node().SetSiblingIndex(place++);
        }
    }
    for (const auto& [index, card] : frozen) card->Node().SetSiblingIndex(index);
    // The strip glides only when told to, and as many ready orders as before may still be other ones.
    if (StripCards() != before) RebuildOrderLayout();
    if (readyCountChanged) ScrollToStart();
    // Kept for OnTutorialDue, which runs frames later and points at the first order that is ready
    // by then.
    m_ReadyOrders = ready;
    // Once no order is ready the hand would point at a button that has faded away.
    ready.empty() ? HideTutorial() : ShowTutorialIfRequired();
}

void OrderCards::ShowTutorialIfRequired() {
    // Two flags work together: the visible one says that a hint is wanted or showing, the pending
    // one that a wait is already running. If the hint is hidden and wanted again during the wait,
    // the running wait serves it, and no second one starts that would count twice.
    if (SerializationContext::Default().GetBool(kTutorialShownKey, false) || m_TutorialVisible) return;
    m_TutorialVisible = true;
    if (std::exchange(m_TutorialPending, true)) return;
    Conditional::WaitFrames(kTutorialDelayFrames).Do(Bind<&OrderCards::OnTutorialDue>(this));
}

void OrderCards::OnTutorialDue() {
    // Over another screen the hint would darken it around a card that is not there, and leave nothing to touch.
    if (!IsBoardShown()) {
        // The pending flag stays set while this repeats, so ShowTutorialIfRequired cannot start
        // another wait beside it.
        Conditional::WaitFrames(kTutorialDelayFrames).Do(Bind<&OrderCards::OnTutorialDue>(this));
        return;
    }
    m_TutorialPending = false;
    // Written for the queue's next save to commit.
    SerializationContext& save = SerializationContext::Default();
    const int count = save.GetInt(kTutorialCountKey, 0) + 1;
    save.SetInt(kTutorialCountKey, count);
    if (count >= kMostTutorials) save.SetBool(kTutorialShownKey, true);
    // Counted all the same: it was due.
    if (m_ReadyOrders.empty()) return;

    const Vec3 target = GetOrderUIElement(m_ReadyOrders.front())->GetFinishButton()->GetTransform().Position();
    // With nothing stored the count becomes 1, and the hint comes with the darkened focus and the
    // text. From a count of 2 on, only the hand shows.
    const bool first = count == 1;
    if (first) Tutorial::SetFocusScreen(Vec4(target.x, target.y, kTutorialFocusRadius, kTutorialFocusSoftness));
    Tutorial::HandClick(target, kEndless);
    Log::Message("Order tuto count: {}", count);
    if (first) Tutorial::SetBubbleText(kTutorialText);
}

bool OrderCards::IsBoardShown() {
    using SceneManagement::SceneId;
    using SceneManagement::SceneTransitionManager;
    // Until every scene has loaded the board is the one that shows.
    if (!SceneTransitionManager::HasInstance()) return true;
    const SceneId shown = SceneTransitionManager::Instance()->CurrentSceneId();
    // No current scene counts as the board too.
    return shown == SceneId::Board || shown == SceneId::None;
}

void OrderCards::OnOrderFinished(OrderFinishedEvent& /*evt*/) {
    HideTutorial();
}

void OrderCards::HideTutorial() {
    // Clearing the flag first makes repeated calls harmless: Tutorial is only touched if a hint
    // was asked for since the last hiding. A running wait is not cancelled; it still comes due and
    // counts.
    if (!std::exchange(m_TutorialVisible, false)) return;
    Tutorial::HideFocus();
    Tutorial::HideHand();
    Tutorial::HideBubble();
}

Ref<Transform> OrderCards::DeliveryTarget(const std::shared_ptr<Order>& order, int line) const {
    // The frozen cards are searched first, since a card being removed has already left the map. An
    // order found in neither place makes GetOrderUIElement throw.
    const auto frozen = std::ranges::find(m_FrozenOrderElements, order,
                                          [](const Ref<OrderUIElement>& card) { return card->GetOrder(); });
    const Ref<OrderUIElement> card = frozen != m_FrozenOrderElements.end() ? *frozen : GetOrderUIElement(order);
    return &card->GetItemIconTransform(line);
}

std::vector<Ref<SceneNode>> OrderCards::StripCards() const {
    std::vector<Ref<SceneNode>> cards;
    SceneNode& strip = m_OrderUIContainer->Node();
    cards.reserve(static_cast<size_t>(strip.ChildCount()));
    for (int i = 0; i < strip.ChildCount(); ++i) cards.emplace_back(&strip.Child(i));
    return cards;
}

void OrderCards::ScrollToStart() const {
    Tweens::KillAll(m_OrderScrollRect);
    const Ref<ScrollView> scroll = m_OrderScrollRect;
    Tweens::To<float>(0, kScrollSeconds, {this, [scroll] { return scroll->NormalizedPosition().x; }},
                      {this, [scroll](float position) { scroll->SetHorizontalNormalizedPosition(position); }})
        .SetEase(Ease::InOutQuad)
        .SetTarget(m_OrderScrollRect);
    RebuildOrderLayout();
}

void OrderCards::CheckNoOrderText() const {
    Transform& sign = *m_NoOrderElement;
    // Stops the opposite animation if it is still running. Otherwise a sign that has to show again
    // could be switched off when its earlier shrinking completes.
    Tweens::KillAll(sign);
    if (m_OrderUIElements.empty()) {
        sign.Node().SetActive(true);
        Tweens::Scale(sign, 1, kSignSeconds).SetEase(Ease::OutBack);
        return;
    }
    // The sign is switched off only after it has shrunk, or the animation would not be seen.
    Tweens::Scale(sign, 0, kSignSeconds).SetEase(Ease::InBack).OnComplete({this, [this] {
                                                                               m_NoOrderElement->Node().SetActive(
                                                                                   false);
                                                                           }});
}

void OrderCards::SetOrderUIElement(const std::shared_ptr<Order>& order, Ref<OrderUIElement> card) {
    if (const auto found = m_OrderUIElements.find(order); found != m_OrderUIElements.end()) {
        // Logged but not refused: the new card takes over the order's entry.
        Log::Exception(std::logic_error(fmt::format("Order {} already has a ui element. It is{} the same.",
                                                    NameOf(*order), found->second == card ? "" : " not")));
    }
    m_OrderUIElements[order] = card;
}

Ref<OrderUIElement> OrderCards::UnsetOrderUIElement(const std::shared_ptr<Order>& order) {
    const auto found = m_OrderUIElements.find(order);
    // A missing card is logged and answered with null, so that RemoveCard can simply stop.
    // GetOrderUIElement throws instead, as its callers use the card unchecked.
    if (found == m_OrderUIElements.end()) {
        Log::Exception(std::logic_error("Order does not have a ui element."));
        return nullptr;
    }
    if (found->second->GetOrder() != order) {
        Log::Exception(std::logic_error("Order of ui element does not match the given order."));
    }
    const Ref<OrderUIElement> card = found->second;
    m_OrderUIElements.erase(found);
    return card;
}

Ref<OrderUIElement> OrderCards::GetOrderUIElement(const std::shared_ptr<Order>& order) const {
    const auto found = m_OrderUIElements.find(order);
    if (found == m_OrderUIElements.end()) {
        throw std::out_of_range(fmt::format("Order {} does not have a ui element.", NameOf(*order)));
    }
    // A card that holds another order than its entry says is only reported, and still returned.
    if (found->second->GetOrder() != order) {
        Log::Exception(std::logic_error("Order of the ui element does not match the given order."));
    }
    return found->second;
}

}  // namespace Orders
