#pragma once

#include <memory>

#include "board/core/BoardSlot.h"
#include "events/records/DragEvents.h"
#include "events/records/ItemEvents.h"
#include "events/records/SceneEvents.h"

namespace BoardManagement::inline Core {

/// Keeps the one selected slot of a board, with the item that stood on it when it was chosen, so that the first tap on
/// a source or a collectable selects it and only the next one uses it. After every board action it moves the selection
/// to where the player's item went, for the info panel, the sell actions and the selection frame to follow.
///
/// Selection is not saved. Each board has its own, on its own channel.
class BoardSelectionManager final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<BoardSelectionManager>& type);

    /// None when nothing is selected.
    Ref<BoardSlot> SelectedSlot() const { return m_SelectedSlot; }

protected:
    void OnCreate() override;

private:
    /// Tells the board, as the game and not the player, which slot is selected now.
    void Reselect(Ref<BoardSlot> slot) const;

    void OnSelectSlot(SelectSlotEvent& evt);
    void OnSourceSpawnPermission(SourceSpawnPermissionEvent& evt) const;
    void OnCollectablePermission(CollectablePermissionEvent& evt) const;
    void OnCheckSelected(CheckSelectedEvent& evt) const { evt.isSelected = evt.slot == m_SelectedSlot; }
    void OnSourceSpawn(SourceSpawnEvent& evt) const { Reselect(evt.sourceSlot); }
    void OnMove(MoveEvent& evt) const { Reselect(evt.targetSlot); }
    void OnSwap(SwapEvent& evt) const { Reselect(evt.targetSlot); }
    void OnRewardClaimed(RewardClaimedEvent& evt) const;
    void OnMerge(MergeEvent& evt) const { Reselect(evt.targetSlot); }
    void OnBeginDrag(BeginDragEvent& evt) const { Reselect(evt.slot); }
    void OnDestroyInstance(DestroyInstanceEvent& evt) const { Reselect(evt.slot); }
    void OnSceneChangeRequest(SceneManagement::SceneChangeRequestEvent& evt) const;

    int m_EventChannel = Channel::kBoard;
    Ref<BoardSlot> m_SelectedSlot;
    /// Kept to tell a repeat from a selection of the same slot whose item has changed since.
    std::shared_ptr<ItemInstance> m_ItemInstance;
};

}  // namespace BoardManagement::inline Core
