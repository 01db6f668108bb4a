/*
 * Fills the empty cells around the item with new items until its capacity is used up, then waits
 * for a countdown to refill it. Tries are started by board changes, destroyed items, a moved
 * dropper and the refill, mostly a few frames late so that the board has settled. They all end in
 * TrySpawn, which calls Spawn for each free neighbor and shakes the item when drops are left but
 * no room. The last drop starts the counter, whose completion leads to OnRefill and so back to
 * TrySpawn. Delayed calls may find the item gone from the board, hence the repeated IsAttached
 * checks.
 */
#include "board/sources/AutoDrop.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "board/core/Board.h"
#include "board/core/BoardSlot.h"
#include "board/graphics/ItemContainer.h"
#include "board/graphics/ItemContainerExtensions.h"
#include "board/helpers/EuclideanIterator.h"
#include "engine/content/TypeInfo.h"
#include "events/accessors/Resource.h"
#include "events/records/AdEvents.h"
#include "events/settings/GlobalSettings.h"
#include "framework/steps/Conditional.h"
#include "items/database/RuntimeDatabase.h"
#include "items/instance/ItemInstance.h"
#include "items/instance/ItemManager.h"
#include "shell/time/TimeManager.h"

namespace BoardManagement::inline Components {
namespace {

constexpr const char* kRewardedPlacement = "autodrop";
constexpr float kAdTimeoutSeconds = 1;
constexpr float kMillisecondsPerMinute = 60'000;
// The integer twin of the constant above: it keeps the division in SkipCost whole, while the float
// one allows cooldowns of part of a minute.
constexpr int64_t kWholeMinute = 60'000;
/// A countdown is resumed once the item's graphics and the board's other items are in place.
constexpr int kResumeFrames = 2;
/// The first look at the board waits until a load or a merge has put everything in place.
constexpr int kFirstAttemptFrames = 100;
/// What changes the board takes a few frames to finish.
constexpr int kSettleFrames = 5;
/// Until both items of a swap stand on their slots.
constexpr int kSwapFrames = 1;

constexpr float kShakeSeconds = 1.25F;
constexpr Vec3 kShakeStrength{0, 0, 1};
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;

}  // namespace

void AutoDrop::Describe(TypeInfo<AutoDrop>& type) {
    using Shown = ItemDesigner::ShowInDesignerAttribute;
    type.Extends<Source>();
    type.ClassMarks().Add(ItemDesigner::ComponentGroupAttribute{ItemDesigner::ComponentGroup::SOURCE});
    type.Field("capacity", &AutoDrop::capacity).Add(Shown{"Capacity"});
    type.Field("cooldownTime", &AutoDrop::cooldownTime).Add(Shown{"Cooldown Minutes"});
    // Has no designer label, since it is the running count of drops left and not a setting.
    type.Field("currentCapacity", &AutoDrop::currentCapacity);
}

void AutoDrop::OnValidate() const {
    Source::OnValidate();
    if (capacity < 1) throw std::invalid_argument("a dropper drops at least one item");
    // Written as a negation so that NaN is rejected as well.
    if (!(cooldownTime > 0)) throw std::invalid_argument("the cooldown time must be positive");
}

void AutoDrop::FillTemplateParameters(ItemComponent& other) const {
    Source::FillTemplateParameters(other);
    auto& dropper = As<AutoDrop>(other);
    dropper.capacity = capacity;
    dropper.cooldownTime = cooldownTime;
    // A count within 0 and the capacity is kept, so a partly used dropper stays so. With a
    // capacity of 3, a count of 2 stays 2, while -1 and 5 both become 3.
    if (dropper.currentCapacity < 0 || dropper.currentCapacity > capacity) dropper.currentCapacity = capacity;
}

void AutoDrop::Initialize() {
    Source::Initialize();
    // A negative count means that none has been set yet, and such a dropper starts full. Zero is a
    // real count, that of a dropper waiting for its refill.
    if (currentCapacity < 0) currentCapacity = capacity;
    const int channel = SlotChannel();
    m_Counter->SetEventChannel(channel);
    m_Counter->Initialize(Item(), kRechargeTimeStep);
    m_Counter->SetInitialCountdown(RechargeTimeMilliseconds());
    m_Counter->SetOnComplete(Bind<&AutoDrop::OnRefill>(this));
    m_Counter->SetShowGraphic(currentCapacity <= 0);
    Conditional::WaitFrames(kResumeFrames).Do(Bind<&AutoDrop::ResumeCountdown>(this));

    const auto request = RequestSlotsEvent::Get().SendGlobal(channel);
    // The slots are read as soon as the event has been sent, so a listener has to answer it at
    // once. Without an answer the list stays empty and TrySpawn finds no cell to fill.
    m_Slots = request->slots ? *request->slots : std::vector<Ref<BoardSlot>>();

    GEM::AddListener(Bind<&AutoDrop::OnDestroyInstance>(this), Priority::VeryLow, channel);
    GEM::AddListener(Bind<&AutoDrop::OnBoardModified>(this), Priority::VeryLow, channel);
    m_ListeningForBoardModifications = true;
    TrySpawnLater(kFirstAttemptFrames);
}

void AutoDrop::Dispose() {
    Source::Dispose();
    GEM::RemoveListener(Bind<&AutoDrop::OnDestroyInstance>(this));
    GEM::RemoveListener(Bind<&AutoDrop::OnBoardModified>(this));
    m_Counter->Dispose();
    m_ShakeTweener.Kill();
    m_ShakeTweener = {};
}

void AutoDrop::OnItemSlotChanged(Ref<BoardSlot> /*from*/, Ref<BoardSlot> /*to*/) {
    // A swap empties both slots before it fills them again: a drop now would land on the other item's slot, and be
    // overwritten by it.
    TrySpawnLater(kSwapFrames);
}

void AutoDrop::GetItemActions(std::vector<SlotAction>& actions) {
    if (IsActive()) return;
    if (GlobalSettings::Get().RechargeButtonPaymentType() == PaymentType::Diamond) {
        // The cost is fixed when the button is made, so the player pays the price on the label
        // even if the countdown has moved on since.
        const int64_t cost = SkipCost();
        actions.push_back({
            .Id = SlotAction::kSkipRechargeGem,
            .Name = fmt::format("SKIP {}", cost),
            .Icon = AssetManagement::RuntimeDatabase::Instance()->DiamondSprite(),
            .Action = {this, [this, cost] { SkipForDiamonds(cost); }},
        });
        return;
    }
    actions.push_back({
        .Id = SlotAction::kSkipRechargeRewarded,
        .Name = "SKIP",
        .Icon = AssetManagement::RuntimeDatabase::Instance()->RewardedSprite(),
        .Action = {this, [this] { SkipForAd(); }},
    });
}

void AutoDrop::Serialize(JsonWriter& writer) const {
    Source::Serialize(writer);
    writer.Member("currentCapacity", currentCapacity);
    writer.Name("counter");
    JsonSerialization::WriteObject(writer, *m_Counter);
}

void AutoDrop::Deserialize(const JsonValue& object) {
    Source::Deserialize(object);
    object.ReadMember("currentCapacity", currentCapacity);
    // A save without a counter leaves the present one as it is. The countdown itself goes on
    // later, through ResumeCountdown.
    if (const JsonValue* saved = object.Find("counter")) JsonSerialization::Read(*saved, *m_Counter);
}

int64_t AutoDrop::RechargeTimeMilliseconds() const {
    // The cooldown is given in minutes: 0.5 becomes 30,000 milliseconds.
    return ToInt<int64_t>(cooldownTime * kMillisecondsPerMinute);
}

int64_t AutoDrop::SkipCost() const {
    const GlobalSettings& settings = GlobalSettings::Get();
    const int64_t divider = std::max<int64_t>(settings.RechargeTimeDivider, 1);
    // Started minutes are dropped first, then every begun block of `divider` minutes costs one
    // multiplier. With a divider of 5, 7.5 minutes left give (7 + 5) / 5 = 2 blocks, and half a
    // minute gives (0 + 5) / 5 = 1, so a skip costs at least one block. The divider is held at 1
    // or more to avoid dividing by zero.
    return (m_Counter->RemainingTime() / kWholeMinute + divider) / divider * settings.RechargeCostAmountMultiplier;
}

// One call drops as much as it can: with a capacity of 2 and three free neighbors, the first two
// in the iterator's order are filled. Off the main board nothing is dropped.
void AutoDrop::TrySpawn() {
    if (!IsAttached() || SlotChannel() != Channel::kBoard) return;
    // Holds the item for the whole loop, as a listener of a drop may remove it from the board.
    const auto keepAlive = Item();
    const Ref<BoardSlot> own = keepAlive->GetSlot();
    for (const int cell :
         Helpers::EuclideanIterator::GetNeighborsWCorners(kBoardWidth, kBoardHeight, own->GetIndex())) {
        if (currentCapacity <= 0) return;
        if (cell >= static_cast<int>(m_Slots.size())) continue;
        const Ref<BoardSlot> slot = m_Slots[static_cast<size_t>(cell)];
        if (slot && !slot->HasItem()) Spawn(slot);
        // A listener of the drop may have taken the dropper off the board.
        if (!IsAttached()) return;
    }
    // Past this line drops are left over although every neighbor has been tried, so the item
    // shakes to show that it lacks room.
    if (currentCapacity <= 0) return;
    // Later tries on a crowded board let the running shake go on instead of stacking another on
    // it.
    if (!m_ShakeTweener.IsActive()) {
        if (const auto container = Helpers::BoardItemExtensions::ContentContainer(keepAlive)) {
            m_ShakeTweener = ItemContainerExtensions::AnimateShakeRotation(*container, kShakeSeconds, kShakeStrength,
                                                                           kShakeVibrato, kShakeRandomness, true)
                                 .SetLoops(kEndless, LoopType::Restart);
        }
    }
    own->SetSpecialItemProperties();
}

void AutoDrop::OnGetDescriptionText(GetDescriptionTextEvent& evt) {
    std::string& text = *evt.StringBuilder;
    evt.Consume();
    text += "Drops items to empty neighbor slots!";
    if (IsActive()) return;
    text += "\nNext drop in: <sprite name=TIMER> <u>";
    // A countdown that has run past its end is shown as zero, not as a negative time.
    TimeManagement::TimeManager::WhatIsFormatShort(std::max<int64_t>(m_Counter->RemainingTime(), 0), text);
    text += "</u>";
}

void AutoDrop::OnDestroyInstance(DestroyInstanceEvent& /*evt*/) {
    TrySpawnLater(kSettleFrames);
}

// The first change starts a wait and the flag drops those that follow, so a burst of changes leads
// to one try. The flag returns only after TrySpawn, which keeps changes reported during its own
// drops from starting another round.
void AutoDrop::OnBoardModified(BoardModifiedEvent& /*evt*/) {
    if (!m_ListeningForBoardModifications) return;
    m_ListeningForBoardModifications = false;
    Conditional::WaitFrames(kSettleFrames).Do({this, [this] {
                                                   TrySpawn();
                                                   m_ListeningForBoardModifications = true;
                                               }});
}

void AutoDrop::TrySpawnLater(int frames) {
    Conditional::WaitFrames(frames).Do(Bind<&AutoDrop::TrySpawn>(this));
}

void AutoDrop::Spawn(Ref<BoardSlot> slot) {
    const std::shared_ptr<ItemInstance> prototype = GetSpawnItem();
    const Ref<BoardSlot> own = Item()->GetSlot();
    if (!prototype) {
        // Having nothing to drop counts as being empty: the remaining drops are given up and the
        // countdown starts, which also ends the loop in TrySpawn.
        currentCapacity = 0;
        own->SetSpecialItemProperties();
        m_Counter->Start();
        return;
    }
    const std::shared_ptr<ItemInstance> spawned = ItemManager::CreateItem(slot, prototype);
    SourceSpawnEvent::Get(own, slot, spawned).SendGlobal(SlotChannel()).SendGlobal();
    // Listeners have run by now and still saw the count from before this drop. If one of them took
    // the dropper off the board, its slot and counter are left alone.
    if (!IsAttached()) return;
    // Only the last drop goes on to the cooldown: from a capacity of 3, the first two leave 2 and
    // 1 and return here.
    if (--currentCapacity > 0) return;
    own->SetSpecialItemProperties();
    StartCooldown();
    StopShaking();
}

void AutoDrop::StartCooldown() {
    m_Counter->SetShowGraphic(true);
    m_Counter->Start();
}

void AutoDrop::StopShaking() {
    if (!m_ShakeTweener.IsActive()) return;
    m_ShakeTweener.Kill();
    m_ShakeTweener = {};
    // A shake stopped halfway would leave the item askew.
    if (const auto container = Helpers::BoardItemExtensions::ContentContainer(Item())) container->SetRotation(Quat());
}

void AutoDrop::OnRefill() {
    if (!IsAttached()) return;
    // The whole capacity comes back at once. With enough free neighbors the try below may use it
    // all up again and restart the countdown within this same call.
    currentCapacity = capacity;
    TrySpawn();
}

void AutoDrop::ResumeCountdown() {
    if (!IsAttached()) return;
    m_Counter->TryContinueNewSession();
}

void AutoDrop::SkipForDiamonds(int64_t cost) {
    // Asked again at the press, because the dropper may have refilled since the button was
    // offered, and the diamonds would be spent for nothing.
    if (!IsAttached() || IsActive()) return;
    // Without enough diamonds nothing happens: the dropper fills by itself in time.
    if (!ResourceManagement::Resource::TrySpend(ResourceType::Diamond, ToInt(static_cast<double>(cost)))) return;
    Skip();
}

void AutoDrop::SkipForAd() {
    if (!IsAttached() || IsActive()) return;
    // The reward may come when the dropper has left the board, or has been filled meanwhile.
    const Action onSuccess = {this, [this] {
                                  if (IsAttached() && !IsActive()) Skip();
                              }};
    Advertisement::RequestRewardedAdEvent::Get(kRewardedPlacement, onSuccess, {}, kAdTimeoutSeconds, {}).SendGlobal();
}

void AutoDrop::Skip() {
    // The count isn't touched here: refilling is left to OnRefill, which Initialize registered for
    // the counter's completion.
    m_Counter->Complete();
    SourceRechargedEvent::Get().SendGlobal();
}

}  // namespace BoardManagement::inline Components
