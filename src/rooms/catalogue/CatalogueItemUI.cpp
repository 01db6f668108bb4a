/*
 * Fills one catalogue box and switches it between its hidden and its discovered look. Set comes
 * first, as it stores the template and leaves the box hidden; SetDiscovered then swaps the two
 * pictures. ShowInfo reads that state back from the item image, so the image being enabled is the
 * box's record of discovery.
 */
#include "rooms/catalogue/CatalogueItemUI.h"

#include <string>

#include "engine/content/TypeInfo.h"
#include "events/records/CatalogueEvents.h"
#include "framework/helpers/RequireFields.h"
#include "rooms/catalogue/Looks.h"

namespace Catalogue::UI {

void CatalogueItemUI::Describe(TypeInfo<CatalogueItemUI>& type) {
    type.Field("itemImage", &CatalogueItemUI::m_ItemImage);
    type.Field("rewardImage", &CatalogueItemUI::m_RewardImage);
    type.Field("rewardButton", &CatalogueItemUI::m_RewardButton);
    type.Field("background", &CatalogueItemUI::m_Background);
    type.Field("levelText", &CatalogueItemUI::m_LevelText);
    type.Field("hiddenImage", &CatalogueItemUI::m_HiddenImage);
    type.Field("m_HighlightColor", &CatalogueItemUI::m_HighlightColor);
    type.Field("isHighlighted", &CatalogueItemUI::m_IsHighlighted);
    type.Operation("ShowInfo", &CatalogueItemUI::ShowInfo);
}

// The reward image and button are left out of the check because Set tolerates a box without them.
void CatalogueItemUI::OnValidate() {
    RequireFields({{"itemImage", m_ItemImage},
                   {"background", m_Background},
                   {"levelText", m_LevelText},
                   {"hiddenImage", m_HiddenImage}});
}

void CatalogueItemUI::Set(Ref<BoardManagement::ItemTemplate> item, Ref<Sprite> icon, int level, bool highlighted) {
    m_Item = item;
    m_ItemImage->SetSprite(icon);
    // The hidden look is the same picture as a silhouette.
    m_HiddenImage->SetSprite(icon);
    m_LevelText->SetText(std::to_string(level));
    m_IsHighlighted = highlighted;
    m_Background->SetColor(highlighted ? m_HighlightColor : Color::White());
    if (m_RewardImage) ShowPart(*m_RewardImage, *this, false);
    if (m_RewardButton) m_RewardButton->SetEnabled(false);
    // Refilling a box hides it again, so SetDiscovered(true) for a found item has to follow Set,
    // not precede it.
    SetDiscovered(false);
}

void CatalogueItemUI::SetDiscovered(bool discovered) {
    ShowPart(*m_ItemImage, *this, discovered);
    ShowPart(*m_HiddenImage, *this, !discovered);
}

void CatalogueItemUI::ShowInfo() {
    if (m_Item && IsDiscovered()) ShowInfoEvent::Get(m_Item).SendGlobal();
}

}  // namespace Catalogue::UI
