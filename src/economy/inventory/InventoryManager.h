#pragma once

#include <vector>

#include "board/core/BoardGridManager.h"
#include "board/core/BoardSerializationManager.h"
#include "board/core/BoardSlot.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "events/records/DragEvents.h"
#include "events/records/ItemEvents.h"
#include "events/saving/SerializationContext.h"
#include "framework/singletons/SingletonBehaviour.h"

namespace OrrinTemplateProjects::Inventory {

using BoardManagement::BoardGridManager;
using BoardManagement::BoardSlot;

/// Runs the storeroom, the small second board where items wait off the main one. Of its cells the first few are open
/// and the others are bought one by one for diamonds, each dearer than the last. Nothing happens to an item in here:
/// it cannot be dragged, merged, tapped for a spawn or collected. The first tap on it selects it and the second sends
/// it to the first free slot of the main board, with all its state.
class InventoryManager final : public SingletonBehaviourOf<InventoryManager> {
public:
    static void Describe(TypeInfo<InventoryManager>& type);

    static constexpr const char* kUnlockedSlotCountKey = "inventory_unlocked_slot_count";

    int UnlockedSlotCount() const { return m_UnlockedSlotCount; }
    /// The price of the cell after the first `unlocked`: the first costs the initial cost, and each one after it the
    /// increment more than the step before.
    int GetCost(int unlocked) const;
    /// Buys the next cell, if there is one and the diamonds are there.
    void TryUnlockSlot();
    /// Opens the first cells as many as are unlocked, and locks the rest.
    void SetSlotUnlockedStates();

    void OnValidate() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The one place where a cell is paid for.
    static bool PayForCell(int price);
    /// The stored count, within what the cells allow, and never so low that a saved item would stay behind a lock.
    int ReadUnlockedSlotCount() const;

    template <class Event>
    void Veto(Event& evt);
    void OnClick(BoardManagement::ClickEvent& evt);
    void TakeBack(Ref<BoardSlot> slot) const;

    int m_InvChannel = Channel::kInventory;
    int m_DefaultUnlockedSlotCount = 2;
    int m_InitialCost = 5;
    int m_CostIncrement = 5;
    Ref<BoardGridManager> m_GridManager;
    /// Reads the cells' saved items, so that none is left behind a lock.
    Ref<BoardManagement::BoardSerializationManager> m_Serialization;
    Ref<Button> m_Button;
    Ref<SceneNode> m_RwButtonIcons;
    Ref<Text> m_RwButtonMainText;
    Ref<Text> m_RwButtonCompletedText;
    Ref<Text> m_PriceText;
    std::vector<Ref<BoardSlot>> m_Slots;
    std::vector<Ref<Image>> m_LockedImages;

    SerializationContext* m_SerializationContext = nullptr;
    int m_UnlockedSlotCount = 0;
    bool m_IsInstance = false;
};

}  // namespace OrrinTemplateProjects::Inventory
