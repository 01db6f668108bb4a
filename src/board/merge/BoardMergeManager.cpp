/*
 * Carries out merges and keeps a hint on a pair that could be merged. A merge event is either
 * cancelled and consumed or turned into a new item, with a possible bubble or reward, and then
 * passed on to the game channel. Items that come or go schedule one check for the next frame,
 * which updates the board's status, searches for a pair, animates it and drives the first merge
 * tutorial. The current pair is the state that links these steps: while one is set no search is
 * made, so it has to be reset before another can be found.
 */
#include "board/merge/BoardMergeManager.h"

#include <algorithm>
#include <stdexcept>

#include "board/components/Bubble.h"
#include "board/components/IconRenderer.h"
#include "board/components/OrderCandidate.h"
#include "board/core/Board.h"
#include "board/graphics/GraphicLayer.h"
#include "board/graphics/ItemContainerExtensions.h"
#include "board/helpers/BoardStatusChecker.h"
#include "engine/animation/Tweens.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/services/RemoteConfig.h"
#include "engine/ui/GraphicRaycaster.h"
#include "events/accessors/Level.h"
#include "events/records/AdEvents.h"
#include "events/settings/GlobalSettings.h"
#include "framework/helpers/RequireFields.h"
#include "framework/steps/Conditional.h"
#include "items/database/RuntimeDatabase.h"
#include "items/instance/ItemManager.h"
#include "shell/analytics/Analytics.h"
#include "shell/tutorial/Tutorial.h"

namespace BoardManagement {
namespace {

using Kestrune::Analytics;
using LevelProgression::Level;
using Tutorials::Tutorial;

constexpr std::string_view kAllTimeMergeCountKey = "all_time_merge_count";
constexpr std::string_view kMergeTutorialShownKey = "merge_tutorial_shown";
constexpr std::string_view kMergeTutorialCountKey = "merge_tutorial_count";
constexpr std::string_view kBoardIsLockedKey = "board_is_locked";

/// Each of these counts of merges ever made is reported once, as "merge_milestone_{count}".
constexpr std::array kMergeCountEventCheckpoints = {5,   10,   25,   50,   75,    100,   150,   250,   500,
                                                    750, 1000, 2000, 5000, 10000, 25000, 50000, 100000};

/// What the sell actions need to know is whether there are none, one or more.
constexpr std::ptrdiff_t kManyTeapots = 2;
/// Both the merged items and the player must be above this level for a reward.
constexpr int kRewardAboveLevel = 3;
/// The other managers hear of the loaded board first.
constexpr int kFramesUntilFirstCheck = 5;
constexpr float kRewardFlightSeconds = 0.6F;

/// The icons of a hinted pair grow to this share of their size and back, once a second each way.
constexpr float kPulseScale = 1.232F;
constexpr float kPulseSeconds = 1;

constexpr float kTutorialFocusRadius = 0.225F;
/// The overlay gives every spotlight the same edge, whatever is asked for.
constexpr float kTutorialFocusSoftness = 0.02F;
constexpr float kHandTravelSeconds = 1.25F;

constexpr std::string_view kFirstMergeText = "Merge two of the same item to get the next level!";
constexpr std::string_view kLockedMergeText = "This item can't be moved but we can merge on it anyway!";

// The reference points into the request's own payload, so callers keep the request in a named
// variable for as long as they read the slots. A failed request gives the shared empty list.
const std::vector<Ref<BoardSlot>>& MainBoardSlots(const Pooled<RequestSlotsEvent>& request) {
    static const std::vector<Ref<BoardSlot>> none;
    return request->result == EventResult::Success && request->slots ? *request->slots : none;
}

/// An item that an order waits for is never suggested for merging away, and a bubbled one cannot be merged.
bool CanBeHinted(const ItemInstance& item) {
    return !item.IsHidden() && !item.HasComponent<OrderCandidate>() && !item.HasComponent<Bubble>() &&
           item.Template() && !item.Template()->isMaxLevel;
}

/// The levels of merge result that bubble, by the level of the checkpoint order's item: from `lowest` up to, but
/// not including, `ceiling`.
struct BubbleWindow {
    // An order for a level 7 item has the window from 5 to 7, so merge results of level 5 and 6
    // can bubble and level 7 cannot.
    int itemLevel;
    int lowest;
    int ceiling;
};
constexpr std::array kBubbleWindows = {BubbleWindow{7, 5, 7},  BubbleWindow{8, 6, 8},  BubbleWindow{9, 6, 8},
                                       BubbleWindow{10, 7, 9}, BubbleWindow{11, 7, 9}, BubbleWindow{12, 7, 9},
                                       BubbleWindow{13, 7, 9}};
/// Out of reach of every chain.
constexpr BubbleWindow kNoBubbles{0, 100, 102};

const BubbleWindow& WindowFor(int itemLevel) {
    const auto* const row = std::ranges::find(kBubbleWindows, itemLevel, &BubbleWindow::itemLevel);
    // A level outside the table, such as 0 or 14, gets the window that starts at 100, so no merge
    // qualifies.
    return row != kBubbleWindows.end() ? *row : kNoBubbles;
}

}  // namespace

void BoardMergeManager::Describe(TypeInfo<BoardMergeManager>& type) {
    type.Field("m_HighLevelRewardItem", &BoardMergeManager::m_HighLevelRewardItem);
    type.Field("m_EventChannel", &BoardMergeManager::m_EventChannel);
}

void BoardMergeManager::OnValidate() {
    RequireFields({{"m_HighLevelRewardItem", m_HighLevelRewardItem}});
}

void BoardMergeManager::OnCreate() {
    // When the setup is refused, the object registers no listener and leaves the serialization
    // context unset.
    if (!SetupInstance(false)) return;
    m_SerializationContext = &SerializationContext::Default();

    // Merges are handled at high priority so that a refused one can be consumed before later
    // listeners act on it. The other handlers run at very low priority, after the rest have dealt
    // with the change.
    GEM::AddListener(Bind<&BoardMergeManager::OnMerge>(this), Priority::High, m_EventChannel);
    GEM::AddListener(Bind<&BoardMergeManager::OnDestroyInstance>(this), Priority::VeryLow, Channel::kBoard);
    GEM::AddListener(Bind<&BoardMergeManager::OnBoardInitialized>(this), Priority::VeryLow, Channel::kBoard);
    GEM::AddListener(Bind<&BoardMergeManager::OnCreateInstance>(this), Priority::VeryLow, Channel::kBoard);
}

int BoardMergeManager::AllTimeMergeCount() const {
    return m_SerializationContext->GetInt(kAllTimeMergeCountKey, 0);
}

int BoardMergeManager::MergeTutorialCount() const {
    return m_SerializationContext->GetInt(kMergeTutorialCountKey, 0);
}

int BoardMergeManager::CheckTeapotStatus() const {
    const auto request = RequestSlotsEvent::Get().SendGlobal(Channel::kBoard);
    const auto count = std::ranges::count_if(MainBoardSlots(request), [](const Ref<BoardSlot>& slot) {
        const auto item = slot->GetItem();
        const auto member = item ? item->GetComponent<ChainMember>() : nullptr;
        // Only teapots at the top of their chain count; five of them are still reported as 2.
        return member && member->chain && member->chain->id == kTeapotChainId && item->Level() == item->ChainMaxLevel();
    });
    return static_cast<int>(std::min(count, kManyTeapots));
}

bool BoardMergeManager::CanMerge(Ref<BoardSlot> from, Ref<BoardSlot> to) {
    const auto source = from ? from->GetItem() : nullptr;
    const auto target = to ? to->GetItem() : nullptr;
    // An item cannot merge with itself, as when both slots are the same.
    if (!source || !target || source == target) return false;
    const auto trial = MergeEvent::Get(from, to);
    // The trial goes only to the components of the two slots, which can refuse it through its
    // result. It is never sent globally, so OnMerge does not run and nothing on the board changes.
    to->SendToComponents(*trial);
    from->SendToComponents(*trial);
    if (trial->result != EventResult::Success) return false;
    const Ref<AssetManagement::RuntimeDatabase> database = AssetManagement::RuntimeDatabase::Instance();
    // Even an accepted trial needs a next level to merge into.
    return database && database->GetNextLevel(*source);
}

void BoardMergeManager::OnMerge(MergeEvent& evt) {
    if (evt.result != EventResult::Success) {
        throw std::logic_error("Merge manager should not receive non successful merge event");
    }
    const auto source = evt.sourceSlot ? evt.sourceSlot->GetItem() : nullptr;
    const auto target = evt.targetSlot ? evt.targetSlot->GetItem() : nullptr;
    // Held, since it is read once the dragged item has been disposed.
    const auto merged = source ? source->GetComponent<ChainMember>() : nullptr;
    // Null when a slot is empty, when both slots hold the same item, when the dragged item has no
    // chain, or when no next level exists. Everything is settled here, before any item is
    // destroyed.
    const Ref<ItemTemplate> next = merged && target && target != source
                                       ? AssetManagement::RuntimeDatabase::Instance()->GetNextLevel(*source)
                                       : nullptr;
    // Consumed, so that the grid, the selection and persistence never hear of it and the drop fails.
    if (!next) {
        evt.result = EventResult::Canceled;
        return evt.Consume();
    }

    // Read now, because the target is destroyed a few lines below.
    evt.wasLocked = target->IsLocked();
    HideTutorialIfRequired();
    CountMerge();
    // Both go before the result is created, which frees the target slot for it and leaves the
    // source slot empty for a bubble.
    ItemManager::DestroyItem(source);
    ItemManager::DestroyItem(target);
    const auto result = ItemManager::CreateItem(evt.targetSlot, next);
    GiveBonus(*merged, evt.sourceSlot, evt.targetSlot, result);
    // This is the level of the items that were merged, one below that of the result.
    evt.level = merged->level;

    // Listeners of the game channel get the event only after its fields are filled in and the new
    // item stands on the board.
    SendGlobal(evt, Channel::kGame);
    if (Engine::RemoteConfig::Get().GetInt("show_interstitial_merge", 0) > 0) {
        Advertisement::RequestInterstitialAdEvent::Get(false).SendGlobal();
    }
}

void BoardMergeManager::CountMerge() const {
    const int count = AllTimeMergeCount() + 1;
    // Stored before the milestone lookup, so merges that reach no milestone are counted too. The
    // 10th merge reports merge_milestone_10 and the 11th reports nothing.
    m_SerializationContext->SetInt(kAllTimeMergeCountKey, count);
    if (std::ranges::find(kMergeCountEventCheckpoints, count) == kMergeCountEventCheckpoints.end()) return;
    Analytics::Event(fmt::format("merge_milestone_{}", count), Level::Current());
}

bool BoardMergeManager::CurrentCheckpointBubbleBlowed() const {
    return m_SerializationContext->GetBool(Bubble::kBubbleBlowedKey, false);
}

int BoardMergeManager::LevelCheckIndex() const {
    return WindowFor(m_BubbleableItemLevel).lowest;
}

int BoardMergeManager::BubbleLevelCeiling() const {
    return WindowFor(m_BubbleableItemLevel).ceiling;
}

void BoardMergeManager::GiveBonus(const ChainMember& merged, Ref<BoardSlot> source, Ref<BoardSlot> target,
                                  const std::shared_ptr<ItemInstance>& result) {
    // A bubble takes the place of the reward, so one merge never gives both. The result may
    // already be gone, since creating it can set off other handlers, and then there is nothing to
    // copy.
    if (EarnsBubble(merged) && result && !result->IsDestroyed()) return GiveBubble(source, result);
    // Both comparisons are strict: two items of level 4 qualify for a player at level 4, while
    // items of level 3 do not at any player level.
    const bool isHighLevel = merged.level > kRewardAboveLevel && Level::Current() > kRewardAboveLevel;
    if (isHighLevel && merged.chain && merged.chain->givesExperience) GiveHighLevelReward(target);
}

bool BoardMergeManager::EarnsBubble(const ChainMember& merged) {
    Ref<ItemTemplate> asked;
    // The chain and level are overwritten only when a checkpoint order asks for a fitting item.
    // Otherwise the values of the last such order stay in force.
    if (Helpers::BoardStatusChecker::CheckCheckpointOrderForBubbleItem(asked)) {
        const Ref<ItemChain> chain = asked->Chain();
        m_BubbleableItemChainId = chain ? chain->id : 0;
        m_BubbleableItemLevel = asked->Level();
    }
    const int resultLevel = merged.level + 1;
    // With an order for level 8 the window runs from 6 to 8. Merging two of level 5 in that chain
    // gives 6 and earns a bubble; merging two of level 7 gives 8 and does not. A bubble already
    // blown for the checkpoint or a disabled setting rules it out as well.
    return merged.chain && merged.chain->id == m_BubbleableItemChainId && resultLevel >= LevelCheckIndex() &&
           !CurrentCheckpointBubbleBlowed() && resultLevel < BubbleLevelCeiling() &&
           GlobalSettings::Get().EnableBubble() >= 1;
}

void BoardMergeManager::GiveBubble(Ref<BoardSlot> source, const std::shared_ptr<ItemInstance>& result) const {
    const auto copy = ItemManager::CreateItem(source, result, true, true);
    // The copy may have been destroyed while it was being created, so it is checked before the
    // component is added.
    if (!copy->IsDestroyed()) copy->AddComponent<Bubble>();
}

void BoardMergeManager::GiveHighLevelReward(Ref<BoardSlot> target) const {
    const auto request = RequestEmptySlotEvent::Get(target).SendGlobal(m_EventChannel);
    // On a full board the reward is dropped with a log message and is not kept for later.
    if (request->result != EventResult::Success) {
        Log::Message("No empty slot to give reward");
        return;
    }
    const Ref<BoardSlot> free = request->emptySlot;
    const auto reward = ItemManager::CreateItem(free, m_HighLevelRewardItem);
    // It comes out of the merge.
    if (const auto container = Helpers::BoardItemExtensions::ContentContainer(reward)) {
        // The item already belongs to the free slot; only its container is moved back to the merge
        // and flown from there.
        container->SetPosition(target->GetScreenPosition());
        ItemContainerExtensions::AnimatePosition(*container, free->GetScreenPosition(), kRewardFlightSeconds)
            .SetEase(Ease::OutQuad);
    }
}

void BoardMergeManager::OnBoardInitialized(BoardInitializedEvent& /*evt*/) {
    Conditional::WaitFrames(kFramesUntilFirstCheck).Do(Bind<&BoardMergeManager::TriggerBoardCheck>(this));
}

// After a source or plain pair the hint is given up, so that the new item can take part in a fresh
// search. With a locked or collectible pair the current hint stays and the scheduled check leaves
// it alone.
void BoardMergeManager::OnCreateInstance(CreateInstanceEvent& /*evt*/) {
    // A locked or a collectible pair is worth keeping in view whatever else comes onto the board.
    if (!m_MergeablePairAlternatives[kOneLockedPair][0] && !m_MergeablePairAlternatives[kCollectiblePair][0]) {
        ResetCurrentMergeablePair();
    }
    TriggerBoardCheck();
}

void BoardMergeManager::OnDestroyInstance(DestroyInstanceEvent& evt) {
    // Compared by kind, not by instance: the loss of a third item of the hinted kind also starts a
    // new search. That costs little and catches the case where one of the pair itself goes.
    const bool isHinted =
        evt.instance && evt.instance->Template() && evt.instance->Template()->id == m_CurrentAnimatedID;
    // The hint stands, so neither it nor the board's status is looked at until an item comes or a hinted one goes.
    if (!isHinted && !m_BoardLocked && m_CurrentMergeablePair[0]) return;
    ResetCurrentMergeablePair();
    TriggerBoardCheck();
}

void BoardMergeManager::TriggerBoardCheck() {
    // One merge destroys two items and creates one, which makes three calls here. The flag folds
    // them into a single check on the next frame, when the board has settled.
    if (m_ShouldCheckBoard) return;
    m_ShouldCheckBoard = true;
    Conditional::WaitFrames(1).Do(Bind<&BoardMergeManager::RunDueCheck>(this));
}

void BoardMergeManager::RunDueCheck() {
    // Cleared before the check, so that a change made during it can schedule another.
    m_ShouldCheckBoard = false;
    CheckForMergeablePair();
}

void BoardMergeManager::CheckForMergeablePair() {
    // Comes first because it sets the full flag that decides below whether the lack of a pair
    // means a locked board.
    CheckBoardStatus();
    if (m_CurrentMergeablePair[0]) return;

    // Emptied before each search, since OnCreateInstance reads what the last search found.
    m_MergeablePairAlternatives = {};
    {
        const auto request = RequestSlotsEvent::Get().SendGlobal(Channel::kBoard);
        SearchPairs(MainBoardSlots(request));
    }
    // Having no pair is not enough: with a free slot the player can still bring in items, so only
    // a full board is declared locked.
    if (!CheckMergeablePairAlternatives() && m_BoardFull) DeclareBoardLocked();
    // A tutorial that is still up would point at items that can no longer be merged.
    if (!m_CurrentMergeablePair[0]) HideTutorialIfRequired();
}

void BoardMergeManager::SearchPairs(const std::vector<Ref<BoardSlot>>& slots) {
    m_SlotItemInstancesByIds.clear();
    const size_t count = slots.size();
    // The search starts at a random slot and wraps round, so the same pair is not favoured each
    // time. With 5 slots and a start of 3 the order is 3, 4, 0, 1, 2. An empty list never reaches
    // the random range.
    const size_t start = count > 0 ? static_cast<size_t>(Random::Range(0, static_cast<int>(count))) : 0;
    for (size_t k = 0; k < count; ++k) {
        const auto item = slots[(start + k) % count]->GetItem();
        if (!item || !CanBeHinted(*item)) continue;

        const int id = item->Template()->id;
        const auto seen =
            std::ranges::find(m_SlotItemInstancesByIds, id, &decltype(m_SlotItemInstancesByIds)::value_type::first);
        // The first item of a kind waits here as the partner for later ones, so one pass over the
        // slots finds the pairs.
        if (seen == m_SlotItemInstancesByIds.end()) {
            m_SlotItemInstancesByIds.emplace_back(id, item);
            continue;
        }
        const auto& first = seen->second;
        // Neither of two locked items can be dragged to the other. The first stays listed, and an
        // unlocked one found later can still pair with it.
        if (first->IsLocked() && item->IsLocked()) continue;
        if (first->IsLocked() || item->IsLocked()) {
            m_MergeablePairAlternatives[kOneLockedPair] = {item, first};
            // This kind is preferred over the others, so there is no need to look further.
            break;
        }
        const PairKind kind = item->IsSource()                     ? kSourcePair
                              : item->HasComponent<ICollectable>() ? kCollectiblePair
                                                                   : kPlainPair;
        // The first pair of a kind is kept, and the random start decides which one that is.
        if (!m_MergeablePairAlternatives[kind][0]) m_MergeablePairAlternatives[kind] = {item, first};
    }
    // Nothing of the board is held past the search.
    m_SlotItemInstancesByIds.clear();
}

bool BoardMergeManager::CheckMergeablePairAlternatives() {
    // Runs from the most to the least preferred kind and takes the first that was found.
    for (int kind = kOneLockedPair; kind >= kSourcePair; --kind) {
        if (!m_MergeablePairAlternatives[kind][0]) continue;
        m_CurrentMergeablePair = m_MergeablePairAlternatives[kind];
        AnimateMergeablePair();
        return true;
    }
    return false;
}

void BoardMergeManager::DeclareBoardLocked() {
    Analytics::Event("board_is_locked", Level::Current());
    m_SerializationContext->SetBool(kBoardIsLockedKey, true);
    // Lets the next destroyed item through OnDestroyInstance, so that a freed slot is noticed
    // whatever kind the item was.
    m_BoardLocked = true;
    BoardStatusChangeEvent::Get(BoardStatus::Locked).SendGlobal();
}

void BoardMergeManager::CheckBoardStatus() {
    // Until the merge tutorial is done the board is not reported as full, and so it is not
    // declared locked either.
    if (!m_SerializationContext->GetBool(kMergeTutorialShownKey, false)) return;
    const auto request = RequestSlotsEvent::Get().SendGlobal(Channel::kBoard);
    const auto& slots = MainBoardSlots(request);
    if (std::ranges::all_of(slots, [](const Ref<BoardSlot>& slot) { return slot->HasItem(); })) {
        m_BoardFull = true;
        BoardStatusChangeEvent::Get(BoardStatus::Full).SendGlobal();
        return;
    }
    // The stored flag is cleared whenever a slot is free, even if this run never saw the board
    // full, because it may have been saved in an earlier one.
    m_SerializationContext->SetBool(kBoardIsLockedKey, false);
    // Free is announced only on the change from full, not at each check of a board with room.
    if (!m_BoardFull) return;
    m_BoardFull = false;
    m_BoardLocked = false;
    BoardStatusChangeEvent::Get(BoardStatus::Free).SendGlobal();
}

void BoardMergeManager::AnimateMergeablePair() {
    // Both items of a pair share one template, so the first gives the kind that OnDestroyInstance
    // compares with.
    m_CurrentAnimatedID = m_CurrentMergeablePair[0]->Template()->id;
    for (const auto& item : m_CurrentMergeablePair) {
        const auto renderer = item->GetComponent<IconRenderer>();
        const Ref<GraphicLayer> layer = renderer ? renderer->GetGraphic() : nullptr;
        if (!layer) continue;
        Transform& icon = layer->Rect();
        // Read before the tween starts, since afterwards the size would include part of the pulse.
        // A width of 100 pulses up to 123.2.
        const Vec2 size = icon.SizeDelta();
        // The layer goes back to its pool with its item, and must leave with the size that it came with.
        const Action restore{this, [rect = Ref<Transform>(icon), size] {
                                 if (rect) rect->SetSizeDelta(size);
                             }};
        m_ItemRotTweens.push_back(Tweens::Resize(icon, size * kPulseScale, kPulseSeconds)
                                      .SetEase(Ease::InBounce)
                                      .SetLoops(kEndless, LoopType::Yoyo)
                                      .OnKill(restore));
    }
    ShowTutorialIfRequired();
}

// Each kill runs the restore hook, which gives the icon its own size again. Emptying the pair
// afterwards is what allows CheckForMergeablePair to search once more.
void BoardMergeManager::ResetCurrentMergeablePair() {
    // Whatever has become of the items: a pulse left on a layer would go on, on whichever item takes that layer next.
    for (const Tween& tween : m_ItemRotTweens) tween.Kill();
    m_ItemRotTweens.clear();
    m_CurrentMergeablePair = {};
}

void BoardMergeManager::ShowTutorialIfRequired() {
    if (m_SerializationContext->GetBool(kMergeTutorialShownKey, false)) return;
    // A hint that is up follows the pair that replaced its own, which could not be merged any more.
    if (m_TutorialVisible) return AimTutorial();

    // Set before the rest, so that a later pair in the same showing only moves the hand and
    // neither counts again nor changes the text.
    m_TutorialVisible = true;
    AimTutorial();
    const Pair& pair = m_CurrentMergeablePair;
    const int count = MergeTutorialCount();
    // A count above zero means that the tutorial was put up before but never hidden, because
    // hiding marks it as shown. This second showing has no spotlight, and has a text only if one
    // of the pair is locked.
    if (count != 0) {
        Tutorial::HideFocus();
        if (pair[0]->IsLocked() || pair[1]->IsLocked()) Tutorial::SetBubbleText(std::string(kLockedMergeText));
    } else {
        // The spotlight is centred halfway between the slots: for x at 0.2 and 0.6 it stands at
        // 0.4.
        const Vec3 middle = (pair[0]->GetSlot()->GetScreenPosition() + pair[1]->GetSlot()->GetScreenPosition()) / 2.0F;
        Tutorial::SetFocusScreen(Vec4(middle.x, middle.y, kTutorialFocusRadius, kTutorialFocusSoftness));
        Tutorial::SetBubbleText(std::string(kFirstMergeText));
    }
    m_SerializationContext->SetInt(kMergeTutorialCountKey, count + 1);
}

void BoardMergeManager::AimTutorial() const {
    // All input is switched off first and then given back for the two slots, so the order cannot
    // be turned round. HideTutorialIfRequired switches everything on again.
    Tutorial::DisableAllGraphicRaycasters();
    for (const auto& item : m_CurrentMergeablePair) {
        const Ref<BoardSlot> slot = item->GetSlot();
        if (const auto raycaster = slot->Node().GetComponentInParent<GraphicRaycaster>()) raycaster->SetEnabled(true);
        if (const auto graphic = slot->Raycaster()) graphic->SetRaycastTarget(true);
    }
    // The hand moves from the item that can be dragged to the other.
    const size_t from = m_CurrentMergeablePair[0]->IsLocked() ? 1 : 0;
    const Vec3 start = m_CurrentMergeablePair[from]->GetSlot()->GetScreenPosition();
    const Vec3 end = m_CurrentMergeablePair[1 - from]->GetSlot()->GetScreenPosition();
    Tweens::Move(Tutorial::SetHandPosition(start), end, kHandTravelSeconds)
        .SetEase(Ease::InOutQuad)
        .SetLoops(kEndless, LoopType::Restart);
}

void BoardMergeManager::HideTutorialIfRequired() {
    if (!m_TutorialVisible) return;
    // From here on the tutorial does not come back, and CheckBoardStatus starts to report the
    // board. It happens on a merge, but also when the hinted pair is lost and no other is found.
    if (MergeTutorialCount() > 0) m_SerializationContext->SetBool(kMergeTutorialShownKey, true);
    Tutorial::HideFocus();
    Tutorial::HideHand();
    Tutorial::HideBubble();
    Tutorial::EnableAllGraphicRaycasters();
    m_TutorialVisible = false;
}

}  // namespace BoardManagement
