#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "board/tutorial/TutorialStep.h"
#include "events/records/DragEvents.h"
#include "items/templates/ItemTemplate.h"

namespace BoardManagement {

/// Asks the player to merge two equal items of the board, and teaches on the way that an item can be merged onto a
/// locked one: the pair that it picks has a locked target where the board offers one.
class MergeTutorialStep final : public TutorialStep {
public:
    static void Describe(TypeInfo<MergeTutorialStep>& type);

    /// The item to drag and the item to drop it on.
    using Pair = std::pair<Ref<BoardSlot>, Ref<BoardSlot>>;

    /// The pair that the step would teach with on these slots, or none. With preferred templates it looks for those
    /// alone, in their order; without, it takes the first template of the board that has a pair, and one with a
    /// locked item before all others. Only a pair that would really merge counts.
    static std::optional<Pair> FindPair(const std::vector<Ref<BoardSlot>>& slots,
                                        const std::vector<Ref<ItemTemplate>>& preferred);

    void Initialize() override {}
    bool TryBegin() override;
    void End() override;

    Ref<BoardSlot> FromSlot() const { return m_FromSlot; }
    Ref<BoardSlot> ToSlot() const { return m_ToSlot; }

private:
    void ShowOverlay() const;
    void OnMerge(MergeEvent& evt);

    std::vector<Ref<ItemTemplate>> m_PreferredItems;
    Ref<BoardSlot> m_FromSlot;
    Ref<BoardSlot> m_ToSlot;
    bool m_IsRunning = false;
};

}  // namespace BoardManagement
