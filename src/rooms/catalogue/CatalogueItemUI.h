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

    bool IsDiscovered() const { return itemImage && itemImage->Enabled(); }
    bool IsHighlighted() const { return isHighlighted; }

private:
    void OnValidate() override;

    Ref<Image> itemImage;
    /// Kept switched off; a box offers no reward.
    Ref<Image> rewardImage;
    Ref<Button> rewardButton;
    Ref<Image> background;
    Ref<Text> levelText;
    Ref<Image> hiddenImage;
    Color m_HighlightColor{0.4F, 1, 0.42F, 1};
    bool isHighlighted = false;
    Ref<BoardManagement::ItemTemplate> m_Item;
};

}  // namespace Catalogue::UI
