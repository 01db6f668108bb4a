/*
 * Teaches merging by picking two slots whose items would merge, pointing the overlay at them and
 * waiting for that merge. TryBegin runs the search, stores the pair, draws the overlay and starts
 * listening on the game channel; OnMerge then reports completion through the base class. End
 * undoes the listener and the overlay, so it has to follow each successful TryBegin. The search
 * groups visible items by template and tries the pairs within each group.
 */
#include "board/tutorial/MergeTutorialStep.h"

#include <algorithm>

#include "board/merge/BoardMergeManager.h"
#include "engine/content/TypeInfo.h"
#include "engine/ui/GraphicRaycaster.h"
#include "events/bus/GlobalEventManager.h"
#include "framework/helpers/Sequences.h"
#include "shell/tutorial/Tutorial.h"

namespace BoardManagement {
namespace {

using Tutorials::Tutorial;

constexpr std::string_view kLockedTargetText = "This item can't be moved but we can merge on it anyway!";
constexpr std::string_view kMergeText = "Merge two of the same item to get the next level!";
constexpr float kFocusRadius = 0.2F;
constexpr float kFocusSoftness = 0.01F;

// Missing slots, empty slots and hidden items all count as not visible. The grouping code relies
// on this check before it reads the item's template.
bool IsVisible(const Ref<BoardSlot>& slot) {
    const auto item = slot ? slot->GetItem() : nullptr;
    return item && !item->IsHidden();
}

// The slot must hold an item, since the result of GetItem is used unchecked.
bool IsLocked(const Ref<BoardSlot>& slot) {
    return slot->GetItem()->IsLocked();
}

/// The visible slots whose item is of one template, in slot order.
using Group = std::vector<Ref<BoardSlot>>;

/// The group of the template `templateId`.
Group GroupOf(const std::vector<Ref<BoardSlot>>& slots, int templateId) {
    Group group;
    for (const Ref<BoardSlot>& slot : slots) {
        if (IsVisible(slot) && slot->GetItem()->Template()->id == templateId) group.push_back(slot);
    }
    return group;
}

/// The group of each template on the board, by its id, in the order of their first slots.
std::vector<std::pair<int, Group>> GroupsIn(const std::vector<Ref<BoardSlot>>& slots) {
    std::vector<std::pair<int, Group>> groups;
    for (const Ref<BoardSlot>& slot : slots) {
        if (!IsVisible(slot)) continue;
        const int id = slot->GetItem()->Template()->id;
        // A linear search over a vector keeps the templates in the order of their first slots,
        // which a map keyed by id would lose.
        auto group = std::ranges::find(groups, id, &std::pair<int, Group>::first);
        // Inserting may move the vector's storage, so the iterator is taken anew from insert.
        if (group == groups.end()) group = groups.insert(groups.end(), {id, {}});
        group->second.push_back(slot);
    }
    return groups;
}

/// The first source that can be moved and has something to merge with, and among the others the first target that
/// it merges with, a locked one first when `lockedFirst`.
std::optional<MergeTutorialStep::Pair> PairIn(const Group& group, bool lockedFirst) {
    for (const Ref<BoardSlot>& source : group) {
        if (IsLocked(source)) continue;
        // Holds this source's first unlocked target while the loop looks on for a locked one. If
        // free A, free B and locked C all merge, the pair is A and B without lockedFirst, but A
        // and C with it.
        std::optional<MergeTutorialStep::Pair> found;
        for (const Ref<BoardSlot>& target : Helpers::Except(group, source)) {
            if (!BoardMergeManager::CanMerge(source, target)) continue;
            if (!lockedFirst || IsLocked(target)) return MergeTutorialStep::Pair{source, target};
            if (!found) found = MergeTutorialStep::Pair{source, target};
        }
        // The first source with a target settles the group; later sources are not tried for a
        // locked one.
        if (found) return found;
    }
    return std::nullopt;
}

}  // namespace

void MergeTutorialStep::Describe(TypeInfo<MergeTutorialStep>& type) {
    type.Extends<TutorialStep>();
    type.Field("m_PreferredItems", &MergeTutorialStep::m_PreferredItems);
}

std::optional<MergeTutorialStep::Pair> MergeTutorialStep::FindPair(const std::vector<Ref<BoardSlot>>& slots,
                                                                   const std::vector<Ref<ItemTemplate>>& preferred) {
    if (!preferred.empty()) {
        for (const Ref<ItemTemplate>& wanted : preferred) {
            // An empty entry in the authored list is skipped.
            if (!wanted) continue;
            if (auto pair = PairIn(GroupOf(slots, wanted->id), false)) return pair;
        }
        // The authored templates are the lesson: no other pair stands in for them.
        return std::nullopt;
    }

    std::optional<Pair> first;
    for (const auto& [id, group] : GroupsIn(slots)) {
        const auto pair = PairIn(group, true);
        if (!pair) continue;
        // A locked target ends the search at once, even when an earlier template already gave an
        // unlocked pair, which is kept in `first` as the fallback.
        if (IsLocked(pair->second)) return pair;
        if (!first) first = pair;
    }
    return first;
}

bool MergeTutorialStep::TryBegin() {
    const auto pair = FindPair(BoardSlots(), m_PreferredItems);
    // Nothing has been shown or registered yet, so a failed start leaves nothing to undo.
    if (!pair) return false;
    // The slots must be set before ShowOverlay, which reads both.
    std::tie(m_FromSlot, m_ToSlot) = *pair;
    m_IsRunning = true;
    ShowOverlay();
    GEM::AddListener(Bind<&MergeTutorialStep::OnMerge>(this), Priority::Normal, Channel::kGame);
    return true;
}

void MergeTutorialStep::ShowOverlay() const {
    if (m_DisableOtherInteractions) {
        Tutorial::DisableAllGraphicRaycasters();
        // With everything switched off, the two slots need their raycasters back, or the player
        // could not make the drag that the step asks for.
        for (const Ref<BoardSlot>& slot : {m_FromSlot, m_ToSlot}) {
            if (const auto raycaster = slot->Node().GetComponentInParent<GraphicRaycaster>()) {
                raycaster->SetEnabled(true);
            }
            if (const Ref<Graphic> graphic = slot->Raycaster()) graphic->SetRaycastTarget(true);
        }
    }
    if (m_ShowHand) Tutorial::HandDrag(m_FromSlot->SelfTransform(), m_ToSlot->SelfTransform(), kEndless);
    if (m_ShowText) Tutorial::SetBubbleText(std::string(IsLocked(m_ToSlot) ? kLockedTargetText : kMergeText));
    if (m_Highlight) {
        // The focus sits halfway between the slots: x positions 100 and 300 give 200.
        const Vec3 middle = (m_FromSlot->GetScreenPosition() + m_ToSlot->GetScreenPosition()) * 0.5F;
        Tutorial::SetFocusScreen(Vec4(middle.x, middle.y, kFocusRadius, kFocusSoftness));
    }
}

void MergeTutorialStep::OnMerge(MergeEvent& evt) {
    if (!m_IsRunning || evt.result != EventResult::Success) return;
    // Dragging either item onto the other counts, although the hand shows one direction.
    const bool forwards = evt.sourceSlot == m_FromSlot && evt.targetSlot == m_ToSlot;
    const bool backwards = evt.sourceSlot == m_ToSlot && evt.targetSlot == m_FromSlot;
    // When TutorialManager runs the step, this call ends it and may begin the next one before it
    // returns.
    if (forwards || backwards) Complete();
}

void MergeTutorialStep::End() {
    GEM::RemoveListener(Bind<&MergeTutorialStep::OnMerge>(this));
    // The overlay may go first when the game's scenes are taken down.
    if (!std::exchange(m_IsRunning, false) || !Tutorial::HasInstance()) return;
    // Each part is taken back under the same flag that showed it, so the flags must not change
    // while the step runs.
    if (m_DisableOtherInteractions) Tutorial::EnableAllGraphicRaycasters();
    if (m_ShowHand) Tutorial::HideHand();
    if (m_ShowText) Tutorial::HideBubble();
    if (m_Highlight) Tutorial::HideFocus();
}

}  // namespace BoardManagement
