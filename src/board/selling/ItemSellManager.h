#pragma once

#include <memory>
#include <vector>

#include "board/core/BoardSlot.h"
#include "events/records/BoardEvents.h"
#include "events/records/DragEvents.h"

namespace BoardManagement::inline Core {

/// Offers the info panel one way to take the selected item off the main board: a finished item is sold for gold, a low
/// one thrown away, and the last one removed can be brought back on its slot until another slot is selected.
///
/// The best source of a chain found so far is never offered, and neither is the only top-level teapot on the board.
class ItemSellManager final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<ItemSellManager>& type);

    /// From this player level on, sources can go and the actions come with their hints.
    static constexpr int kMinPlayerLevel = 3;
    /// Items below this level are thrown away, the others sold.
    static constexpr int kMinSellLevel = 3;

    /// 1 gold at the lowest level that sells, doubling with each level above it.
    static int SellPrice(int itemLevel);

protected:
    void OnCreate() override;

private:
    void OnSelectSlot(SelectSlotEvent& evt);
    void OnGetSlotActions(GetSlotActionsEvent& evt);

    bool MayRemove(const ItemInstance& item) const;
    SlotAction SellAction(Ref<BoardSlot> slot, int price, bool withHint);
    SlotAction TrashAction(Ref<BoardSlot> slot, bool withHint);
    SlotAction UndoAction(bool withHint);

    void Remove(Ref<BoardSlot> slot, bool sold);
    void Undo();
    void Forget();

    /// Disposed already: it is kept only to be copied back.
    std::shared_ptr<ItemInstance> m_SoldItem;
    Ref<BoardSlot> m_SoldSlot;
    bool m_WasSold = false;
    /// That of the last sale offered, which is the one to undo: only the shown slot is asked for its actions.
    int m_SellPrice = 0;
};

}  // namespace BoardManagement::inline Core
