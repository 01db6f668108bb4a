#pragma once

#include <string>
#include <vector>

#include "board/core/BoardSlot.h"
#include "board/core/SlotActionButton.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "events/records/DragEvents.h"
#include "framework/steps/Conditional.h"

namespace BoardManagement::inline Core {

/// Runs the info panel under the main board: the selected slot's description and picture, a button to the item's page
/// in the catalogue, and the buttons of the actions that the board and the item offer for it.
///
/// The panel fades out at every selection and comes back with the new slot's content, unless nothing is selected. While
/// it is out it cannot be touched. An item whose description counts time has it written anew every second.
class DescriptionManager final : public SceneBehaviour {
public:
    /// Beyond these an item's actions go without buttons.
    static constexpr size_t kMaxActionButtons = 4;

    static void Describe(TypeInfo<DescriptionManager>& type);

    Ref<BoardSlot> Slot() const { return m_Slot; }

    /// Shows the selected slot; nothing, if none is.
    void PresentContent();
    void UpdateContent();
    void ResetActionButtons();
    void UpdateActionButtons();
    /// After any action, since it may have changed what the slot holds and offers.
    void OnAnySlotActionButtonPressed();
    void RebuildLayout();

    void OnValidate() override;

private:
    void OnCreate() override;

    void OnSelectSlot(SelectSlotEvent& evt);
    void Refresh();
    void ShowInfo() const;
    void SortActions();

    Ref<CanvasGroup> m_CanvasGroup;
    Ref<Canvas> m_Canvas;
    Ref<RectTransform> m_RootRectTransform;
    Ref<Text> m_DescriptionText;
    Ref<Image> m_IconImage;
    Ref<Button> m_InfoButton;
    Ref<Image> m_InfoIconImage;
    std::vector<Ref<SlotActionButton>> m_SlotActionButtons;

    Ref<BoardSlot> m_Slot;
    /// What the info button opens: the page of the selected item, or nothing.
    Ref<ItemTemplate> m_InfoPage;
    std::vector<SlotAction> m_SlotActions;
    Conditional m_ContinuousUpdateConditional;
    bool m_IsFadingOut = false;
    /// The description's own, since the components that write it may need the shared text builder themselves.
    std::string m_Description;
};

}  // namespace BoardManagement::inline Core
