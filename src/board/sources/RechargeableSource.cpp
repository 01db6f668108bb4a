/*
 * Turns taps into spawns paid for with energy, counts them against a capacity, and runs a
 * countdown that gives the capacity back. A tap passes from OnClick through the base class's
 * SpawnItem to CheckRecharge, which lengthens or starts the countdown at certain counts; the
 * countdown's end comes back through OnCountdownCompleted, which adds a third and starts the next
 * countdown while room is left. The skip actions reach that same completion through Skip, so
 * waiting and paying refill the source by one path. spawnCountRemaining and m_Counter are the
 * shared state and have to change together, with the slot saved after both. Initialize must run
 * before the rest, because it sets the settings pointer and wires the counter.
 */
#include "board/sources/RechargeableSource.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "board/core/BoardSlot.h"
#include "board/sources/ISuperChargedEffect.h"
#include "board/sources/SourceSupport.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Log.h"
#include "events/accessors/Level.h"
#include "events/accessors/Resource.h"
#include "events/records/AdEvents.h"
#include "events/records/EconomyEvents.h"
#include "events/records/ItemEvents.h"
#include "events/records/SceneEvents.h"
#include "events/saving/SerializationContext.h"
#include "framework/helpers/StringExtensions.h"
#include "items/components/ChainMember.h"
#include "items/database/RuntimeDatabase.h"
#include "items/instance/ItemInstance.h"
#include "shell/analytics/Analytics.h"
#include "shell/time/TimeManager.h"

namespace BoardManagement::inline Components {
namespace {

// Saved for the player and not for one item, so a free skip on one source uses up the offer for
// all of them.
constexpr const char* kRechargeTutorialShownKey = "recharge_tuto_shown";
/// The hint of the free skip is shown once under this id.
constexpr int kRechargeTutorialId = 30;
constexpr const char* kRewardedPlacement = "recharge";
constexpr float kAdTimeoutSeconds = 1;
/// The smallest capacity of which a third is at least one spawn.
constexpr int kMinimumSpawnCount = 3;
// Both the capacity and the recharge time are split by this number, which keeps one countdown
// worth one share of the spawns.
constexpr int kThirds = 3;
constexpr int64_t kMillisecondsPerMinute = 60'000;
/// A countdown is resumed once the item's graphics and the board's other items are in place.
constexpr int kResumeFrames = 2;
/// A price that single precision puts just below a whole number is still paid in full.
constexpr float kEnergyRounding = 0.001F;

}  // namespace

void RechargeableSource::Describe(TypeInfo<RechargeableSource>& type) {
    using Shown = ItemDesigner::ShowInDesignerAttribute;
    // The base registers the drop table's fields, so they are not repeated here.
    type.Extends<Source>();
    type.ClassMarks().Add(ItemDesigner::ComponentGroupAttribute{ItemDesigner::ComponentGroup::SOURCE});
    type.Field("energyConsumption", &RechargeableSource::energyConsumption)
        .Add(Shown{"Energy Consumption", "Energy usage per spawn"});
    type.Field("spawnCount", &RechargeableSource::spawnCount)
        .Add(Shown{"Spawn Count", "The source needs to recharge after this many spawns"});
    // Registered without a designer label, yet still a field: FillTemplateParameters depends on a
    // template being able to carry a full count here.
    type.Field("spawnCountRemaining", &RechargeableSource::spawnCountRemaining);
    type.Field("rechargeTime", &RechargeableSource::rechargeTime).Add(Shown{"Recharge Time [min]"});
}

void RechargeableSource::OnValidate() const {
    Source::OnValidate();
    // Each recharge gives a third of the capacity, which would be nothing for less.
    if (spawnCount < kMinimumSpawnCount) throw std::invalid_argument("a rechargeable source holds at least 3 spawns");
    // Written as a negated comparison so that a value that is not a number is refused as well; a
    // plain "at or below 0" test would let it through.
    if (!(rechargeTime > 0)) throw std::invalid_argument("the recharge time must be positive");
    if (!(energyConsumption >= 0)) throw std::invalid_argument("the energy consumption must not be below 0");
}

// The authored numbers overwrite the item's on each call, while its remaining count is kept if it
// lies between 0 and the capacity. With a capacity of 20 and a template count of -1, an item with
// 7 left keeps 7, one with -1 gets 20, and one with 25 is cut to 20.
void RechargeableSource::FillTemplateParameters(ItemComponent& other) const {
    Source::FillTemplateParameters(other);
    auto& source = As<RechargeableSource>(other);
    source.energyConsumption = energyConsumption;
    source.spawnCount = spawnCount;
    source.rechargeTime = rechargeTime;
    // A template that is authored full fills every item that it initialises, and one whose capacity has shrunk since
    // the item was saved does not leave it over full.
    const bool fillsItems = spawnCountRemaining >= spawnCount;
    if (source.spawnCountRemaining < 0 || fillsItems || source.spawnCountRemaining > spawnCount)
        source.spawnCountRemaining = spawnCount;
}

// The order matters: the count is filled first, because IsActive reads it to decide whether the
// countdown's graphic shows, and a count still below 0 would show it on a full source.
void RechargeableSource::Initialize() {
    Source::Initialize();
    // Also for a source that was added without a template's values.
    if (spawnCountRemaining < 0) spawnCountRemaining = spawnCount;
    m_GlobalSettings = &GlobalSettings::Get();
    m_Counter->SetEventChannel(SlotChannel());
    m_Counter->Initialize(Item(), kRechargeTimeStep);
    // The initial countdown is one third of the recharge, the same length that the first spawn
    // from a full source starts.
    m_Counter->SetInitialCountdown(RechargeTimeMilliseconds());
    m_Counter->SetOnComplete(Bind<&RechargeableSource::OnCountdownCompleted>(this));
    m_Counter->SetShowGraphic(!IsActive());
    Conditional::WaitFrames(kResumeFrames).Do(Bind<&RechargeableSource::ResumeCountdown>(this));
}

void RechargeableSource::GetEventListeners(EventListenerCollection& listeners) {
    Source::GetEventListeners(listeners);
    listeners.AddListener(Bind<&RechargeableSource::OnClick>(this));
}

void RechargeableSource::RemoveEventListeners(EventListenerCollection& listeners) {
    Source::RemoveEventListeners(listeners);
    // Has to name the same method and object as GetEventListeners does, so a listener added there
    // needs its counterpart here.
    listeners.RemoveListener(Bind<&RechargeableSource::OnClick>(this));
}

void RechargeableSource::Dispose() {
    Source::Dispose();
    m_Counter->Dispose();
}

// An active source offers nothing. An empty one offers the free skip alone until that has been
// used; after that come the diamond button, the ad button or both, as the settings say. The
// buttons may be pressed well after this list was built, so each action checks the source's state
// again for itself.
void RechargeableSource::GetItemActions(std::vector<SlotAction>& actions) {
    if (IsActive()) return;
    const GlobalSettings& settings = *m_GlobalSettings;
    const PaymentType payment = settings.RechargeButtonPaymentType();
    const int id = payment == PaymentType::Diamond ? SlotAction::kSkipRechargeGem : SlotAction::kSkipRechargeRewarded;

    if (!SerializationContext::Default().GetBool(kRechargeTutorialShownKey, false)) {
        actions.push_back({
            .Id = id,
            .Name = "SKIP",
            .Action = {this, [this] { SkipForFree(); }},
            .TutorialHand = true,
            .TutorialText = "Selected source has no capacity left. Click here to recharge it, this one is free!",
            .TutorialId = kRechargeTutorialId,
        });
        // Returning here keeps the paid buttons away while the free one is on offer.
        return;
    }

    const bool hybrid = settings.RechargeHybridEnabled();
    if (hybrid || payment == PaymentType::Diamond) {
        // The cost is worked out once and captured, so the player pays the price printed on the
        // button even if the countdown has run on since.
        const int64_t cost = SkipCost();
        actions.push_back({
            .Id = id,
            .Name = fmt::format("SKIP {}", cost),
            .Icon = AssetManagement::RuntimeDatabase::Instance()->DiamondSprite(),
            .Action = {this, [this, cost] { SkipForDiamonds(cost); }},
        });
    }
    // In hybrid mode the ad appears only when less than the configured time is left; with the
    // rewarded payment type it appears whatever the time.
    const bool nearlyDone = m_Counter->RemainingTime() < settings.RechargeHybridRewardedTimeMilliseconds();
    if ((hybrid && nearlyDone) || payment == PaymentType::Rewarded) {
        actions.push_back({
            .Id = id,
            .Name = "SKIP",
            .Icon = AssetManagement::RuntimeDatabase::Instance()->RewardedSprite(),
            .Action = {this, [this] { SkipForAd(); }},
        });
    }
}

// Capacity, price and recharge time are not written, since FillTemplateParameters supplies them
// from the template.
void RechargeableSource::Serialize(JsonWriter& writer) const {
    Source::Serialize(writer);
    writer.Member("spawnCountRemaining", spawnCountRemaining);
    writer.Name("counter");
    JsonSerialization::WriteObject(writer, *m_Counter);
}

void RechargeableSource::Deserialize(const JsonValue& object) {
    Source::Deserialize(object);
    object.ReadMember("spawnCountRemaining", spawnCountRemaining);
    // A save without a counter leaves the fresh one as it is.
    if (const JsonValue* saved = object.Find("counter")) JsonSerialization::Read(*saved, *m_Counter);
}

int64_t RechargeableSource::GetRechargeTimeMilliseconds(int thirds) const {
    // With a rechargeTime of 5 minutes, one third comes to about 100,000 ms and three thirds to
    // about 300,000 ms.
    return ToInt<int64_t>(rechargeTime / kThirds * static_cast<float>(thirds) * 60 * 1000);
}

int64_t RechargeableSource::SkipCost() const {
    const int64_t divider = m_GlobalSettings->RechargeTimeDivider;
    // A countdown that is due but has not ticked yet still costs one unit.
    const int64_t remaining = std::max<int64_t>(m_Counter->RemainingTime(), 1);
    // Taking 1 ms off first keeps an exact multiple from counting as one more unit. With a divider
    // of 2, 300,000 ms left gives (4 + 2) / 2 = 3 units, and 120,000 ms gives (1 + 2) / 2 = 1; the
    // multiplier then turns units into diamonds.
    return ((remaining - 1) / kMillisecondsPerMinute + divider) / divider *
           m_GlobalSettings->RechargeCostAmountMultiplier;
}

// Replaces the base class's text entirely. While the source is empty the text holds the time left,
// so it asks to be refreshed continuously; a countdown that is overdue is shown as 0, not as a
// negative time.
void RechargeableSource::OnGetDescriptionText(GetDescriptionTextEvent& evt) {
    std::string& text = *evt.StringBuilder;
    evt.Consume();
    if (IsActive()) {
        text += IsAtTopLevel() ? "Tap " : "Merge or tap ";
        text += "to create new items!";
        return;
    }
    text += IsAtTopLevel() ? "Wait " : "Merge or wait ";
    text += "to get items:\n<sprite name=TIMER> <u>";
    TimeManagement::TimeManager::WhatIsFormatShort(std::max<int64_t>(m_Counter->RemainingTime(), 0), text);
    text += "</u>";
    evt.RequiresContinuousUpdate = true;
}

// The checks run from cheapest to most final, and nothing is charged or counted until SpawnItem
// has reported success. A tap that finds no free slot therefore costs neither energy nor capacity.
void RechargeableSource::OnClick(ClickEvent& evt) {
    EndTutorial();
    // A covered item is only selected: it neither spawns nor asks for energy.
    if (evt.result == EventResult::Canceled) return;
    if (spawnCountRemaining < 1) {
        Log::Message("Spawn count remaining = 0");
        return;
    }
    // Before the spawn asks whether the source is selected, so that the first tap on it already says what is missing.
    if (!HasEnergy()) {
        Log::Message("Not enough energy");
        const int energy = SourceSupport::Energy().Value();
        // Reports the shortfall, not the price: a cost of 3 with 1 energy in hand asks for 2.
        ResourceManagement::NotEnoughResourceEvent::Get(ResourceType::Energy, ToInt(energyConsumption) - energy)
            .SendGlobal();
        return;
    }

    // Listeners of the spawn may destroy the item, and this reference keeps it, and with it this
    // component, alive until the method ends.
    const auto keepAlive = Item();
    if (!SpawnItem(evt)) return;
    // Asked before CheckRecharge, which removes the effect at zero, so the spawn that empties a
    // charged source is still free.
    if (!keepAlive->HasComponent<ISuperChargedEffect>()) {
        ResourceManagement::SpendResourceEvent::Get(ResourceType::Energy, ToInt(energyConsumption + kEnergyRounding))
            .SendGlobal();
    }
    // A listener of the spawn may have taken the source off the board, and a countdown started now would tick on.
    if (!IsAttached()) return;
    // The count drops before CheckRecharge looks at it, and the slot is saved last, so that the
    // save holds the new count together with the countdown that belongs to it.
    --spawnCountRemaining;
    CheckRecharge();
    keepAlive->GetSlot()->ForceSerialize(false);
}

bool RechargeableSource::HasEnergy() const {
    if (SourceSupport::HasInfiniteEnergy()) return true;
    // Having exactly the price is enough.
    return !(energyConsumption > static_cast<float>(SourceSupport::Energy().Value()));
}

void RechargeableSource::Deplete() {
    // Has to come before CheckRecharge, which at zero carries over whatever time the counter
    // shows. Without it an idle counter would have no full recharge to carry over.
    if (!m_Counter->IsActive()) m_Counter->SetRemainingTime(GetRechargeTimeMilliseconds(kThirds));
    spawnCountRemaining = 0;
    CheckRecharge();
}

// Compares for equality with the counts at which a third begins: for a capacity of 20 a third is
// 6, and the steps lie at 19, 11, 5 and 0. Call it once for each spent spawn, after the count has
// dropped; a second call at 11 or 5 would add another third to the wait.
void RechargeableSource::CheckRecharge() {
    const int capacity = spawnCount;
    const int third = capacity / kThirds;
    const int64_t before = m_Counter->RemainingTime();
    // Changes the total length while crediting the time already waited. With thirds of 100,000 ms
    // and 40,000 left, going from one third to two gives 40,000 - 100,000 + 200,000 = 140,000, so
    // the 60,000 already waited still count.
    const auto extend = [&](int fromThirds, int toThirds) {
        return before - GetRechargeTimeMilliseconds(fromThirds) + GetRechargeTimeMilliseconds(toThirds);
    };

    if (m_GlobalSettings->InstantRechargeEnabled) {
        spawnCountRemaining = capacity;
    } else if (spawnCountRemaining <= 0) {
        // This branch has to be tested before the others: with a capacity of 3 a third is 1, so
        // third - 1 is 0 as well and would otherwise skip what an empty source needs.
        const auto item = Item();
        item->RemoveComponent<ISuperChargedEffect>();
        const auto member = item->GetComponent<ChainMember>();
        const std::string& name = member && member->chain ? member->chain->visibleName : item->Template()->visibleName;
        Kestrune::Analytics::Event("empty_" + StringExtensions::Simplify(name), LevelProgression::Level::Current());
        item->GetSlot()->SetSpecialItemProperties();
        // Dim and still, whatever drained it.
        UpdateSourceIndicator();
        Log::Message("Last capacity recharge start");
        // From three thirds to three thirds adds nothing: the last spawns lengthen no wait, and
        // the restart serves to show the countdown's graphic.
        RestartCountdown(extend(kThirds, kThirds), true);
    } else if (spawnCountRemaining == third - 1) {
        Log::Message("Third capacity recharge start");
        RestartCountdown(extend(2, kThirds), false);
    } else if (spawnCountRemaining == third * 2 - 1) {
        Log::Message("Second capacity recharge start");
        RestartCountdown(extend(1, 2), false);
    } else if (spawnCountRemaining == capacity - 1) {
        Log::Message("First capacity recharge start");
        // The first spawn from a full source starts a fresh third, whatever the counter held
        // before.
        RestartCountdown(RechargeTimeMilliseconds(), false);
    }
}

void RechargeableSource::RestartCountdown(int64_t remaining, bool showGraphic) {
    m_Counter->SetShowGraphic(showGraphic);
    m_Counter->Start(remaining);
}

// Adds one third and chains the next countdown until the source is full. With a capacity of 20 an
// empty source climbs 6, 12, 18 and then 20, where the clamp cuts the last step short. A source
// that is already full or off the board ignores the call.
void RechargeableSource::OnCountdownCompleted() {
    if (!IsAttached() || spawnCountRemaining >= spawnCount) return;
    const auto item = Item();
    const int old = spawnCountRemaining;
    spawnCountRemaining = std::clamp(spawnCountRemaining + spawnCount / kThirds, 0, spawnCount);
    item->GetSlot()->SetSpecialItemProperties();
    Log::Message("Complete recharge: {} -> {} / {}", old, spawnCountRemaining, spawnCount);
    if (spawnCountRemaining < spawnCount) {
        Log::Message("Restart recharge");
        // No graphic, since a third is at least one spawn and the source can be tapped again.
        RestartCountdown(RechargeTimeMilliseconds(), false);
    }
    UpdateSourceIndicator();
    // Saved last, so that the count and the restarted countdown are kept together.
    item->GetSlot()->ForceSerialize(true);
}

void RechargeableSource::ResumeCountdown() {
    // The item may have left the board during the frames waited since Initialize.
    if (!IsAttached()) return;
    m_Counter->TryContinueNewSession();
}

void RechargeableSource::SkipForFree() {
    // The countdown may have refilled the source while the button was still showing; the offer is
    // then not used up.
    if (!IsAttached() || IsActive()) return;
    SerializationContext& context = SerializationContext::Default();
    context.SetBool(kRechargeTutorialShownKey, true);
    context.Push();
    Skip();
    SourceRechargedEvent::Get().SendGlobal();
}

void RechargeableSource::SkipForDiamonds(int64_t cost) {
    // Checked before spending, so that no diamonds go on a source that has refilled meanwhile or
    // left the board.
    if (!IsAttached() || IsActive()) return;
    // A failed payment opens the shop and leaves the countdown as it was.
    if (!ResourceManagement::Resource::TrySpend(ResourceType::Diamond, ToInt(static_cast<double>(cost)))) {
        SceneManagement::SceneChangeRequestEvent::Get(SceneManagement::SceneId::Shop).SendGlobal();
        return;
    }
    Skip();
    SourceRechargedEvent::Get().SendGlobal();
}

void RechargeableSource::SkipForAd() {
    if (!IsAttached() || IsActive()) return;
    // Runs later, once the ad has succeeded. It checks for the board again but not for an empty
    // source, so a player who watched the ad is still rewarded if the countdown ended meanwhile.
    const Action onSuccess = {this, [this] {
                                  if (!IsAttached()) return;
                                  Skip();
                                  SourceRechargedEvent::Get().SendGlobal();
                              }};
    Advertisement::RequestRewardedAdEvent::Get(kRewardedPlacement, onSuccess, {}, kAdTimeoutSeconds, {}).SendGlobal();
}

// The second call relies on the first completion having restarted the countdown, which it does
// because one third never fills an empty source. A capacity of 20 goes from 0 to 6 to 12, with the
// next countdown already running.
void RechargeableSource::Skip() {
    m_Counter->Complete();
    m_Counter->Complete();
}

}  // namespace BoardManagement::inline Components
