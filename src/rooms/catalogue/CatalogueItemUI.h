#pragma once

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "events/records/Payloads.h"

namespace Catalogue::UI {

/// One box of the catalogue: an item's icon once the player has found it, its hidden look until then, and its place in
/// its row.
class CatalogueItemUI final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<CatalogueItemUI>& type);

    /// Shows the hidden look of this item with its icon and number.
    void Set(Ref<BoardManagement::ItemTemplate> item, Ref<Sprite> icon, int levelText, bool highlighted);
    void SetDiscovered(bool discovered);
    /// Bound to the box's button: one tap asks once for the item's information, and only of an item found already.
    void ShowInfo();

    bool IsDiscovered() const { return m_ItemImage && m_ItemImage->Enabled(); }
    bool IsHighlighted() const { return m_IsHighlighted; }

private:
    void OnValidate() override;

    Ref<Image> m_ItemImage;
    /// Kept switched off; a box offers no reward.
    Ref<Image> m_RewardImage;
    Ref<Button> m_RewardButton;
    Ref<Image> m_Background;
    Ref<Text> m_LevelText;
    Ref<Image> m_HiddenImage;
    Color m_HighlightColor{0.4F, 1, 0.42F, 1};
    bool m_IsHighlighted = false;
    Ref<BoardManagement::ItemTemplate> m_Item;
};

}  // namespace Catalogue::UI
