/*
 * Keeps an item in a bubble with a countdown that `Initialize` starts, and ends it in one of three
 * ways: an ad watched, diamonds paid or time run out. All three record the outcome under
 * `kBubbleBlowedKey` and then go through `RemoveSelf`; only expiry destroys the item afterwards.
 * While the bubble lasts, its listeners draw the overlay, refuse merges and write the remaining
 * time into the description.
 */
#include "board/components/Bubble.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "board/core/BoardSlot.h"
#include "engine/core/Log.h"
#include "events/accessors/Resource.h"
#include "events/records/AdEvents.h"
#include "events/records/SceneEvents.h"
#include "events/saving/SerializationContext.h"
#include "items/database/RuntimeDatabase.h"
#include "items/instance/ItemManager.h"
#include "shell/time/TimeManager.h"

namespace BoardManagement::inline Components {
namespace {

using AssetManagement::RuntimeDatabase;

constexpr const char* kRewardedPlacement = "recharge";
constexpr float kAdTimeoutSeconds = 1;

/// The levels that merges bubble: the lowest is popped for an ad, the others for these many diamonds.
constexpr int kRewardedLevel = 5;
struct DiamondPrice {
    int level;
    int price;
};
// Together with `kRewardedLevel` this covers levels 5 to 8. A bubble at another level offers no
// way to pop it, so a change to the levels that get bubbles needs a change here too.
constexpr std::array kDiamondPrices = {DiamondPrice{6, 20}, DiamondPrice{7, 55}, DiamondPrice{8, 140}};

}  // namespace

void Bubble::GetEventListeners(EventListenerCollection& listeners) {
    listeners.AddListener(Bind<&Bubble::OnUpdateGraphics>(this), Priority::Normal);
    listeners.AddListener(Bind<&Bubble::OnMerge>(this), Priority::Normal);
    listeners.AddListener(Bind<&Bubble::OnGetDescriptionText>(this), Priority::Normal);
}

void Bubble::RemoveEventListeners(EventListenerCollection& listeners) {
    listeners.RemoveListener(Bind<&Bubble::OnUpdateGraphics>(this));
    listeners.RemoveListener(Bind<&Bubble::OnMerge>(this));
    listeners.RemoveListener(Bind<&Bubble::OnGetDescriptionText>(this));
}

void Bubble::Initialize() {
    ItemComponent::Initialize();
    const auto item = Item();
    // The item must already stand on a slot here, because the counter takes its channel from that
    // slot.
    m_Counter->SetEventChannel(item->GetSlot()->EventChannel());
    m_Counter->Initialize(item, kTickMilliseconds);
    m_Counter->SetInitialCountdown(kRechargeMilliseconds);
    // Set before `Start`, so that the countdown never runs without a handler for its end.
    m_Counter->SetOnComplete(Bind<&Bubble::OnExpired>(this));
    m_Counter->SetShowGraphic(true);
    m_Counter->Start();
}

void Bubble::Dispose() {
    m_BubbleGraphic.Remove(*this);
    m_Counter->Dispose();
}

void Bubble::OnUpdateGraphics(UpdateGraphicsEvent& evt) {
    m_BubbleGraphic.Update(evt, *this, [] {
        return OverlayLayer::Request{.sprite = RuntimeDatabase::Instance()->BubbleSprite(),
                                     .sortingOrder = GraphicLayer::kBubble,
                                     .failure = "Create bubble layer not successful"};
    });
}

void Bubble::OnMerge(MergeEvent& evt) const {
    // Without this veto the item could be merged away while its countdown still runs.
    evt.result = EventResult::Canceled;
    evt.Consume();
}

void Bubble::OnGetDescriptionText(GetDescriptionTextEvent& evt) const {
    std::string& text = *evt.StringBuilder;
    text += "Blow the bubble to get the item! <sprite name=TIMER> <u>";
    // Clamped at zero, so that a countdown that has run over shows no negative time.
    TimeManagement::TimeManager::WhatIsFormatShort(std::max<int64_t>(m_Counter->RemainingTime(), 0), text);
    text += "</u>";
    // The text holds a running time and would go stale if it were built only once.
    evt.RequiresContinuousUpdate = true;
    evt.Consume();
}

void Bubble::GetItemActions(std::vector<SlotAction>& actions) {
    const int level = Item()->Level();
    SlotAction skip{.Id = SlotAction::kSkipBubbleGem};
    if (level == kRewardedLevel) {
        skip.Name = "SKIP";
        skip.Icon = RuntimeDatabase::Instance()->RewardedSprite();
        skip.Action = {this, [this] { PopForAd(); }};
    } else {
        // The row supplies both the label and the charge: level 7 finds 55, reads "SKIP 55" and
        // spends 55 diamonds. The price is copied into the callback, so what was shown is what is
        // charged.
        const auto* const row = std::ranges::find(kDiamondPrices, level, &DiamondPrice::level);
        if (row == kDiamondPrices.end()) {
            Log::Error("this level should not prdouce buble!");
            return;
        }
        skip.Name = fmt::format("SKIP {}", row->price);
        skip.Icon = RuntimeDatabase::Instance()->DiamondSprite();
        skip.Action = {this, [this, price = row->price] { PopForDiamonds(price); }};
    }
    actions.push_back(std::move(skip));
}

void Bubble::PopForAd() {
    // The panel may still hold this action after the bubble has gone, so attachment is tested when
    // the action runs as well as when the ad ends.
    if (!IsAttached()) return;
    // The ad may end after the item has burst, been moved to the inventory or left the board in another way.
    const Action onSuccess = {this, [this] {
                                  if (IsAttached()) Pop();
                              }};
    Advertisement::RequestRewardedAdEvent::Get(kRewardedPlacement, onSuccess, {}, kAdTimeoutSeconds, {}).SendGlobal();
}

void Bubble::PopForDiamonds(int price) {
    if (!IsAttached()) return;
    // The diamonds are taken before the bubble pops. When they do not suffice, the player is sent
    // to the shop and the bubble stays.
    if (!ResourceManagement::Resource::TrySpend(ResourceType::Diamond, price)) {
        SceneManagement::SceneChangeRequestEvent::Get(SceneManagement::SceneId::Shop).SendGlobal();
        return;
    }
    Pop();
}

void Bubble::Pop() {
    SerializationContext::Default().SetBool(kBubbleBlowedKey, true);
    RemoveSelf();
}

void Bubble::OnExpired() {
    // Clearing the flag lets merges make bubbles again, whereas `Pop` sets it and holds them back.
    SerializationContext::Default().SetBool(kBubbleBlowedKey, false);
    // Fetched while the component is still attached, since the item is needed after `RemoveSelf`
    // has taken the component off it.
    const auto item = Item();
    RemoveSelf();
    ItemManager::DestroyItem(item);
}

void Bubble::RemoveSelf() {
    // Removal can drop the last other reference to this component in the middle of its own method.
    // The local reference holds it only until this method returns, so callers must not touch
    // members afterwards.
    const auto keepAlive = shared_from_this();
    Item()->RemoveComponent<Bubble>();
}

}  // namespace BoardManagement::inline Components
