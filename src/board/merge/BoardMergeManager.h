#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "board/core/BoardSlot.h"
#include "engine/animation/Tween.h"
#include "events/records/BoardEvents.h"
#include "events/records/DragEvents.h"
#include "events/records/ItemEvents.h"
#include "events/saving/SerializationContext.h"
#include "framework/singletons/SingletonBehaviour.h"
#include "items/components/ChainMember.h"

namespace BoardManagement {

/// Carries out every merge that the items have agreed to: the two become one item of the next level of their chain,
/// the merge is counted, and a merge may leave a bubbled copy of its result or bring a reward item. Between merges it
/// watches the main board: a frame after each change it reports whether the board is free, full or locked, and it makes
/// two items that could merge pulse, under the first-merge hint until the player's first merge.
class BoardMergeManager final : public SingletonBehaviourOf<BoardMergeManager> {
public:
    static void Describe(TypeInfo<BoardMergeManager>& type);

    /// The chain whose top-level items the sell actions ask about.
    static constexpr int kTeapotChainId = 24;

    /// Merges ever made, which survives restarts.
    int AllTimeMergeCount() const;
    /// How often the first-merge hint has been shown.
    int MergeTutorialCount() const;
    /// Whether the player has popped the last bubble, which holds off new ones.
    bool CurrentCheckpointBubbleBlowed() const;
    /// The lowest level of merge result, inclusive, that a merge of the checkpoint item's chain bubbles.
    int LevelCheckIndex() const;
    /// The level of merge result, exclusive, from which on no merge bubbles.
    int BubbleLevelCeiling() const;

    /// 0 without a teapot of the top level on the main board, 1 with one and 2 with more.
    int CheckTeapotStatus() const;

    /// Whether dropping the item of `from` onto that of `to` would end in a merge: both items agree, as they do for a
    /// drop, and their chain has a next level. Nothing is changed.
    static bool CanMerge(Ref<BoardSlot> from, Ref<BoardSlot> to);

    /// Has the board checked in the next frame, once however often it is asked within this one.
    void TriggerBoardCheck();
    /// The two items that pulse, or two nulls.
    const std::array<std::shared_ptr<ItemInstance>, 2>& CurrentMergeablePair() const { return m_CurrentMergeablePair; }
    bool IsTutorialVisible() const { return m_TutorialVisible; }

protected:
    void OnValidate() override;
    void OnCreate() override;

private:
    using Pair = std::array<std::shared_ptr<ItemInstance>, 2>;

    /// Best last: a hint shows the best kind that the board has.
    enum PairKind { kSourcePair, kPlainPair, kCollectiblePair, kOneLockedPair, kPairKindCount };

    void OnMerge(MergeEvent& evt);
    void CountMerge() const;
    /// The merged items' chain and level decide it: a bubbled copy of the result on the source slot, or else a reward
    /// for a high-level merge. Nothing is given on a full board.
    void GiveBonus(const ChainMember& merged, Ref<BoardSlot> source, Ref<BoardSlot> target,
                   const std::shared_ptr<ItemInstance>& result);
    /// Whether a merge of that chain to that level is bubbled, by the checkpoint order's item.
    bool EarnsBubble(const ChainMember& merged);
    void GiveBubble(Ref<BoardSlot> source, const std::shared_ptr<ItemInstance>& result) const;
    void GiveHighLevelReward(Ref<BoardSlot> target) const;

    void OnBoardInitialized(BoardInitializedEvent& evt);
    void OnCreateInstance(CreateInstanceEvent& evt);
    void OnDestroyInstance(DestroyInstanceEvent& evt);
    void RunDueCheck();

    void CheckForMergeablePair();
    void CheckBoardStatus();
    /// Visits every slot once, from a random one on, and ends early at the best kind of pair.
    void SearchPairs(const std::vector<Ref<BoardSlot>>& slots);
    /// Shows the best pair that the last search found. False when it found none.
    bool CheckMergeablePairAlternatives();
    void DeclareBoardLocked();
    void AnimateMergeablePair();
    void ResetCurrentMergeablePair();

    void ShowTutorialIfRequired();
    /// Points the hint's hand at the pair, and lets the player touch only the pair's slots.
    void AimTutorial() const;
    void HideTutorialIfRequired();

    Ref<ItemTemplate> m_HighLevelRewardItem;
    int m_EventChannel = Channel::kBoard;
    /// The chain and level of the item that the checkpoint order last asked for; 0 until a merge has looked.
    int m_BubbleableItemChainId = 0;
    int m_BubbleableItemLevel = 0;
    SerializationContext* m_SerializationContext = nullptr;

    Pair m_CurrentMergeablePair;
    std::array<Pair, kPairKindCount> m_MergeablePairAlternatives;
    /// During a search: the first item seen of each template. Kept for its capacity.
    std::vector<std::pair<int, std::shared_ptr<ItemInstance>>> m_SlotItemInstancesByIds;
    std::vector<Tween> m_ItemRotTweens;
    int m_CurrentAnimatedID = -1;
    bool m_TutorialVisible = false;
    bool m_ShouldCheckBoard = false;
    bool m_BoardFull = false;
    bool m_BoardLocked = false;
};

}  // namespace BoardManagement
