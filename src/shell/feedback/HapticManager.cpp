/*
 * Turns game events into short trains of haptic pulses. The trains are constant tables passed as
 * template arguments, so a single handler template serves every event that has one. A variable,
 * applied at creation and followed while the component is enabled, switches the haptics as a
 * whole, which is why no handler checks it.
 */
#include "shell/feedback/HapticManager.h"

#include "engine/audio/Haptics.h"
#include "events/records/DragEvents.h"
#include "events/records/ItemEvents.h"
#include "framework/steps/Conditional.h"

namespace Core {
namespace {

/// One pulse of a train.
struct Beat {
    float intensity;
    float sharpness;
    /// Seconds of game time after the event.
    float delay = 0;
};

constexpr Beat kSelect[] = {{0.3F, 0.4F}};
constexpr Beat kBeginDrag[] = {{0.4F, 0.5F}};
constexpr Beat kSwap[] = {{0.4F, 0.7F}};
constexpr Beat kDragFail[] = {{0.4F, 0.65F}};
constexpr Beat kMove[] = {{0.4F, 0.75F}};
constexpr Beat kSpawn[] = {{0.6F, 0.9F}};
constexpr Beat kMerge[] = {{0.5F, 0.7F}, {0.75F, 0.95F, 0.05F}};
constexpr Beat kRewardClaimed[] = {{0.6F, 0.3F}, {0.65F, 0.6F, 0.05F}, {0.7F, 0.9F, 0.1F}};

}  // namespace

template <class Event, const auto& Train>
void HapticManager::ListenOnBoards(Priority priority) {
    for (const int channel : {Channel::kBoard, Channel::kInventory}) {
        GEM::AddListener(Bind<&HapticManager::PlayTrain<Event, Train>>(this), priority, channel);
    }
}

template <class Event, const auto& Train>
void HapticManager::PlayTrain(Event& /*evt*/) {
    for (const Beat& beat : Train) {
        const auto play = [beat] { Haptics::PlayTransient(beat.intensity, beat.sharpness); };
        // The first pulse of each train has no delay and plays while the event is still being
        // handled. Only the later ones are scheduled.
        if (beat.delay > 0) {
            Conditional::Wait(beat.delay).Do({this, play});
        } else {
            play();
        }
    }
}

void HapticManager::OnCreate() {
    // OnEnable and OnDisable go through this reference, so it has to be set before either of them
    // runs.
    m_HapticsDisabled = Var::Get<BoolVariable>("HapticsDisabled");
    OnDisabledChanged(m_HapticsDisabled->Value());

    ListenOnBoards<BoardManagement::SelectSlotEvent, kSelect>(Priority::VeryLow);
    ListenOnBoards<BoardManagement::BeginDragEvent, kBeginDrag>(Priority::VeryLow);
    ListenOnBoards<BoardManagement::SwapEvent, kSwap>(Priority::VeryLow);
    ListenOnBoards<BoardManagement::DragFailEvent, kDragFail>(Priority::VeryLow);
    ListenOnBoards<BoardManagement::MoveEvent, kMove>(Priority::VeryLow);
    ListenOnBoards<BoardManagement::SourceSpawnEvent, kSpawn>(Priority::VeryLow);
    ListenOnBoards<BoardManagement::RewardClaimedEvent, kRewardClaimed>(Priority::Low);
    // On a board's channel a merge can still be cancelled. Only those that took place reach the game's.
    GEM::AddListener(Bind<&HapticManager::PlayTrain<BoardManagement::MergeEvent, kMerge>>(this), Priority::VeryLow);
    GEM::AddListener(Bind<&HapticManager::OnGiveHaptic>(this), Priority::Low);
}

void HapticManager::OnEnable() {
    // Paired with the removal in OnDisable, so that switching the component off and on again does
    // not leave a second listener behind.
    m_HapticsDisabled->OnModified().AddListener(Bind<&HapticManager::OnDisabledChanged>(this));
}

void HapticManager::OnDisable() {
    m_HapticsDisabled->OnModified().RemoveListener(Bind<&HapticManager::OnDisabledChanged>(this));
}

void HapticManager::OnGiveHaptic(RaziduveGiveHapticEvent& evt) {
    Haptics::PlayTransient(evt.intensity, evt.sharpness);
}

void HapticManager::OnDisabledChanged(bool isDisabled) {
    // The variable says whether haptics are disabled and the call takes whether they are enabled,
    // hence the negation.
    Haptics::SetEnabled(!isDisabled);
}

}  // namespace Core
