#pragma once

#include <vector>

#include "board/core/BoardSlot.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "events/records/BoardEvents.h"
#include "events/records/DragEvents.h"
#include "framework/variables/VariableKinds.h"

namespace OrrinTemplateProjects::Inventory {

/// The storeroom's door on the main board: an item dropped on it goes into the first free cell of the storeroom, with
/// all its state. It lights up while an item is held over it. It also shows the player, once, how to send an item in
/// when the board first fills up, and how to get it back after the first one has gone in.
class InventoryGateway final : public SceneBehaviour, public IPointerHoverHandler {
public:
    static void Describe(TypeInfo<InventoryGateway>& type);

    static constexpr const char* kDropTutorialShownKey = "inventory_drop_tut_shown";
    static constexpr const char* kRedropTutorialShownKey = "inventory_redrop_tut_shown";
    /// The drop hint waits for a player above this level.
    static constexpr int kDropTutorialAboveLevel = 4;

    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;

    void OnValidate() override;

protected:
    void OnStart() override;

private:
    enum Look { kNormal = 0, kHighlighted = 1, kLookCount };

    void OnEndDrag(BoardManagement::EndDragEvent& evt);
    void OnBoardStatusChange(BoardManagement::BoardStatusChangeEvent& evt) const;
    void ShowRedropTutorial(Ref<BoardManagement::BoardSlot> inventorySlot) const;

    std::vector<Ref<Sprite>> m_InventorySprites;
    Ref<Image> m_Image;
    bool m_PotentialTransfer = false;
    Ref<IntVariable> m_Level;
};

}  // namespace OrrinTemplateProjects::Inventory
