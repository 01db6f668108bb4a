#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "events/records/RoomEvents.h"
#include "framework/interface/ScaleAnim.h"
#include "framework/steps/Conditional.h"
#include "framework/variables/VariableKinds.h"
#include "rooms/data/RoomData.h"
#include "shell/navigation/AnimationController.h"

namespace Rooms::UI {

/// The panel of one room chain. Its unlock panel, placed over the chain's current block, buys the block; its variant
/// picker previews the block's variants in the room and buys the one chosen. It pings when the player's gold reaches
/// the block's price, and gives the room hints. The panel of index 4 serves recustomise mode, where only the picker
/// opens and no experience is earned.
class RoomUpgradePanel final : public SceneBehaviour {
public:
    using State = RoomPanelState;

    static constexpr std::string_view kFirstHintShownKey = "room_first_tutorial_shown";
    static constexpr std::string_view kHintsShownKey = "room_tutorial_shown";

    static void Describe(TypeInfo<RoomUpgradePanel>& type);

    /// How many variants of a block the picker can show.
    size_t SlotCount() const { return m_CustomizationImages.size(); }
    static std::string BlockUnlockedKey(int room, int blockId);

    /// Hands in the chain's block: its unlock panel, or its picker when the block has been bought already.
    void InitItemPanels(Ref<RoomItemBlock> block, int chainId, bool isRecustomize);
    Vec3 GetUnlockItemIconPos() const;

    void UnlockPanelButton();
    void PreviewItemUpgrade(int index);
    void UpgradeItemButton();

    /// The picker is shown.
    bool IsChoosing() const { return m_IsVisible && m_CustomizationPanel->ActiveSelf(); }

private:
    void OnValidate() override;
    void OnStart() override;

    void SetUnlockPanel();
    void TogglePanel(SceneNode& view, bool on);
    void OnToggleVisibility(ToggleRoomPanelVisibilityEvent& evt);
    void OnGoldChange(int32_t gold);
    void SetPing(bool on);
    /// `forPicker` pays for the picker's selection, otherwise for the block.
    void TryUnlockItem(bool forPicker);
    void OnPaid(bool forPicker);
    void ShowInsufficientFundPopUp();
    void UnlockItem();
    void SetCustomizationPanel();
    void UnlockItemCustomization();
    void SendUnlockItemEvent(const RoomItem& variant);

    void ShowTutorial(const Vec3& position) const;
    void ShowSecondHint();
    void ShowPickerHint();
    void ShowTutorialOnRandomPreviewItem();
    void ShowDoneHint();
    void ShowBoardTutorialIfRequired();
    bool IsRoomShown() const;

    std::vector<Ref<Image>> m_CustomizationImages;
    Ref<SceneNode> m_CustomizationPanel;
    Ref<Transform> m_CustomizationDoneButton;
    std::vector<Ref<Image>> m_CustomizationBGImages;
    Ref<Sprite> m_DisabledImage;
    Ref<Sprite> m_EnabledImage;
    Ref<SceneNode> m_UnlockItemPanel;
    Ref<Image> m_UnlockItemIcon;
    Ref<Text> m_ItemNameText;
    Ref<Text> m_ItemCostText;
    Ref<Text> m_XPEarnText;
    Ref<Image> m_ItemCostImage;
    Ref<Image> m_XPImage;
    Ref<::Animation::AnimationController> m_AnimationController;

    std::vector<RoomItem> m_RoomItems;
    Ref<RoomItemBlock> m_RoomItemBlock;
    RoomItem m_SelectedCustumizationItem;
    bool m_IsActive = false;
    bool m_IsPinging = false;
    bool m_IsVisible = false;
    bool m_Selected = false;
    bool m_IsRecustomize = false;
    int m_TutorialClickCount = 0;
    int m_UpgradeTutorialStepCount = 1;
    int m_PreviewItemTutIndex = 0;
    int m_CurrentSelectedCustomizationIndex = -1;
    int m_ChainID = 0;
    std::vector<Vec3> m_ImagePositions = std::vector<Vec3>(3);
    Conditional m_TutorialRepeatCond;
    Conditional m_TutorialCond;
    Conditional m_PingCond;
    Ref<IntVariable> m_Gold;
};

}  // namespace Rooms::UI
