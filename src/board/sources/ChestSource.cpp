/*
 * Takes a chest through three states, closed, opening and open, and lets the state decide what its
 * buttons, text, taps and merges do. Open starts the shared counter; the counter's own end reaches
 * OnOpeningCompleted, while a skip goes through CompleteOpening, and both leave the state
 * Completed. Only then do taps spawn items, each success lowering spawnCount until the chest is
 * used up. State, counter, count and opening time are saved together, and Initialize arranges for
 * a saved countdown to be picked up again.
 */
#include "board/sources/ChestSource.h"

#include <algorithm>
#include <stdexcept>

#include "board/core/BoardSlot.h"
#include "board/sources/SourceSupport.h"
#include "engine/content/TypeInfo.h"
#include "events/records/AdEvents.h"
#include "events/saving/SerializationContext.h"
#include "framework/steps/Conditional.h"
#include "items/database/RuntimeDatabase.h"
#include "items/instance/ItemInstance.h"
#include "shell/time/TimeManager.h"

namespace BoardManagement::inline Components {
namespace {

/// Present once the free skip has been used.
constexpr const char* kSkipTutorialShownKey = "chest_skip_tutorial_shown";
constexpr const char* kRewardedPlacement = "chest_skip";
constexpr float kAdTimeoutSeconds = 3;
constexpr int kOpenTutorialId = 50;
constexpr int kSkipTutorialId = 55;
constexpr float kMillisecondsPerMinute = 60'000;
/// A countdown is resumed once the item's graphics and the board's other items are in place.
constexpr int kResumeFrames = 2;

}  // namespace

void ChestSource::Describe(TypeInfo<ChestSource>& type) {
    using Shown = ItemDesigner::ShowInDesignerAttribute;
    type.Extends<Source>();
    type.ClassMarks().Add(ItemDesigner::ComponentGroupAttribute{ItemDesigner::ComponentGroup::SOURCE});
    type.Field("OpenTime", &ChestSource::OpenTime)
        .Add(Shown{"Open Time", "The chest source unlocks after this time in minutes"});
    type.Field("spawnCount", &ChestSource::spawnCount)
        .Add(Shown{"Spawn Count", "The chest source disappears after this many spawns"});
}

void ChestSource::OnValidate() const {
    Source::OnValidate();
    if (spawnCount < 1) throw std::invalid_argument("a chest holds at least one spawn");
    // Written as a negated comparison so that NaN is refused along with zero and negative times.
    if (!(OpenTime > 0)) throw std::invalid_argument("the opening time must be positive");
}

int64_t ChestSource::OpenTimeMilliseconds() const {
    // Minutes to milliseconds: the default OpenTime of 10 gives 600,000, and 2.5 gives 150,000.
    return ToInt<int64_t>(OpenTime * kMillisecondsPerMinute);
}

void ChestSource::Initialize() {
    Source::Initialize();
    m_Counter->SetEventChannel(SlotChannel());
    m_Counter->Initialize(Item(), kRechargeTimeStep);
    // The time is handed over here once, so OpenTime has to hold its final value, saved or
    // authored, before this runs.
    m_Counter->SetInitialCountdown(OpenTimeMilliseconds());
    m_Counter->SetOnComplete(Bind<&ChestSource::OnOpeningCompleted>(this));
    // A chest loaded in the middle of opening shows its timer straight away, although the
    // countdown itself resumes only some frames later.
    m_Counter->SetShowGraphic(m_CountdownState == CountdownState::Started);
    Conditional::WaitFrames(kResumeFrames).Do(Bind<&ChestSource::ResumeCountdown>(this));
}

void ChestSource::GetEventListeners(EventListenerCollection& listeners) {
    Source::GetEventListeners(listeners);
    listeners.AddListener(Bind<&ChestSource::OnClick>(this));
    // High priority lets OnMerge refuse the merge before listeners of lower priority act on it.
    listeners.AddListener(Bind<&ChestSource::OnMerge>(this), Priority::High);
}

void ChestSource::RemoveEventListeners(EventListenerCollection& listeners) {
    Source::RemoveEventListeners(listeners);
    listeners.RemoveListener(Bind<&ChestSource::OnClick>(this));
    listeners.RemoveListener(Bind<&ChestSource::OnMerge>(this));
}

void ChestSource::Dispose() {
    Source::Dispose();
    m_Counter->Dispose();
}

// An open chest adds no button, since tapping it is all that is left to do.
void ChestSource::GetItemActions(std::vector<SlotAction>& actions) {
    if (m_CountdownState == CountdownState::NotStarted) {
        actions.push_back({
            .Id = SlotAction::kOpenChest,
            .Name = "OPEN",
            .Icon = AssetManagement::RuntimeDatabase::Instance()->OpenChestIcon(),
            .Action = {this, [this] { Open(); }},
            .TutorialHand = true,
            .TutorialText = "This chest is closed. Click here to open it!",
            .TutorialId = kOpenTutorialId,
        });
    } else if (m_CountdownState == CountdownState::Started) {
        // Skip tests the same key, so the ad icon appears exactly when a skip would ask for an ad.
        const bool freeSkipUsed = SerializationContext::Default().Contains(kSkipTutorialShownKey);
        actions.push_back({
            .Id = SlotAction::kSkipChestOpening,
            .Name = "SKIP",
            .Icon = freeSkipUsed ? AssetManagement::RuntimeDatabase::Instance()->RewardedSprite() : Ref<Sprite>(),
            .Action = {this, [this] { Skip(); }},
            .TutorialHand = true,
            .TutorialText = "After some time, the chest will open. You can skip forward and open the chest right now, "
                            "it's free this time!",
            .TutorialId = kSkipTutorialId,
        });
    }
}

void ChestSource::Serialize(JsonWriter& writer) const {
    Source::Serialize(writer);
    writer.Member("m_CountdownState", static_cast<int>(m_CountdownState));
    writer.Name("Counter");
    JsonSerialization::WriteObject(writer, *m_Counter);
    writer.Member("spawnCount", spawnCount);
    writer.Member("OpenTime", OpenTime);
}

void ChestSource::Deserialize(const JsonValue& object) {
    Source::Deserialize(object);
    // Read as a plain int first, so that an unknown number can be sorted out before it becomes a
    // CountdownState.
    int state = static_cast<int>(m_CountdownState);
    object.ReadMember("m_CountdownState", state);
    // A state that no chest writes counts as closed, which loses nothing.
    const bool known =
        state == static_cast<int>(CountdownState::Started) || state == static_cast<int>(CountdownState::Completed);
    // A saved 4 gives Started and 5 gives Completed; 0, or a stray 3, gives NotStarted.
    m_CountdownState = known ? static_cast<CountdownState>(state) : CountdownState::NotStarted;
    if (const JsonValue* saved = object.Find("Counter")) JsonSerialization::Read(*saved, *m_Counter);
    object.ReadMember("spawnCount", spawnCount);
    object.ReadMember("OpenTime", OpenTime);
}

void ChestSource::Open() {
    // A second press finds the state already Started and returns, so it cannot start the countdown
    // over.
    if (!IsAttached() || m_CountdownState != CountdownState::NotStarted) return;
    m_Counter->SetShowGraphic(true);
    m_Counter->Start();
    m_CountdownState = CountdownState::Started;
    // Saving comes after the state change; the other way round, the save would still describe a
    // closed chest.
    Item()->GetSlot()->ForceSerialize(true);
}

void ChestSource::Skip() {
    if (!IsAttached() || m_CountdownState != CountdownState::Started) return;
    SerializationContext& context = SerializationContext::Default();
    if (!context.Contains(kSkipTutorialShownKey)) {
        // The free skip is marked as used, and pushed, before the chest opens. The mark is kept in
        // the shared context and not in the chest, so one free skip serves all chests together.
        context.SetBool(kSkipTutorialShownKey, true);
        context.Push();
        CompleteOpening();
        return;
    }
    // The reward may come when the chest has left the board, or has been opened meanwhile.
    const Action onSuccess = {this, [this] {
                                  if (IsAttached() && m_CountdownState == CountdownState::Started) CompleteOpening();
                              }};
    // The failure callback is empty: without a reward the chest simply goes on counting down.
    Advertisement::RequestRewardedAdEvent::Get(kRewardedPlacement, onSuccess, {this, [] {}}, kAdTimeoutSeconds, {})
        .SendGlobal();
}

// Shared end of the free and the rewarded skip. Both callers check that the chest is attached and
// Started, which matters because the item's slot is used here without a check.
void ChestSource::CompleteOpening() {
    m_Counter->Complete();
    m_CountdownState = CountdownState::Completed;
    Item()->GetSlot()->ForceSerialize(true);
}

void ChestSource::OnGetDescriptionText(GetDescriptionTextEvent& evt) {
    std::string& text = *evt.StringBuilder;
    // Consumed in each state, as the text below is the chest's whole description.
    evt.Consume();
    if (m_CountdownState == CountdownState::Completed) {
        text += "Tap to create new items!";
    } else if (m_CountdownState == CountdownState::Started) {
        text += "Chest will open in:\n<sprite name=TIMER> <u>";
        // Clamped because the remaining time may have slipped below zero: -300 is shown as 0.
        TimeManagement::TimeManager::WhatIsFormatShort(std::max<int64_t>(m_Counter->RemainingTime(), 0), text);
        text += "</u>";
        // Only this text changes by itself, so only this state asks to be refreshed.
        evt.RequiresContinuousUpdate = true;
    } else {
        text += IsAtTopLevel() ? "Open to claim items!" : "Merge to get next level or open to claim items!";
    }
}

// With nothing left to give, the chest is removed whatever spawnCount still says.
void ChestSource::OnNoItemToBeSpawned() {
    Source::OnNoItemToBeSpawned();
    SourceSupport::UseUp(Item());
}

void ChestSource::OnClick(ClickEvent& evt) {
    if (!IsActive()) {
        EndTutorial();
        return;
    }
    // Holds the item through the spawn, whose listeners may drop it from the board, so that it is
    // still valid for UseUp.
    const auto keepAlive = Item();
    if (!SpawnItem(evt)) return;
    // Reached only after a successful spawn, so a refused tap costs nothing. With a count of 1,
    // this tap brings it to 0 and the chest goes.
    --spawnCount;
    // A listener of the spawn may have taken the chest off the board already.
    if (spawnCount <= 0 && IsAttached()) SourceSupport::UseUp(keepAlive);
}

// Refuses merges once opening has begun, so a running countdown or a partly emptied chest is not
// merged away. A closed chest leaves the event untouched.
void ChestSource::OnMerge(MergeEvent& evt) const {
    if (m_CountdownState == CountdownState::NotStarted) return;
    evt.result = EventResult::Canceled;
    evt.Consume();
}

// The counter calls this when the time runs out, as set up in Initialize. A chest that has left
// the board has no slot to save or refresh, hence the check.
void ChestSource::OnOpeningCompleted() {
    if (!IsAttached()) return;
    m_CountdownState = CountdownState::Completed;
    const Ref<BoardSlot> slot = Item()->GetSlot();
    slot->ForceSerialize(false);
    slot->SetSpecialItemProperties();
}

// Runs frames after Initialize, by which time the chest may be gone. It is called in every state;
// whether there is a countdown to continue is left to the counter.
void ChestSource::ResumeCountdown() {
    if (!IsAttached()) return;
    m_Counter->TryContinueNewSession();
}

}  // namespace BoardManagement::inline Components
