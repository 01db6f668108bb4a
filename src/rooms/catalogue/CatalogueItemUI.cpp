#include "rooms/catalogue/CatalogueItemUI.h"

#include <string>

#include "engine/content/TypeInfo.h"
#include "events/records/CatalogueEvents.h"
#include "framework/helpers/RequireFields.h"
#include "rooms/catalogue/Looks.h"

namespace Catalogue::UI {

void CatalogueItemUI::Describe(TypeInfo<CatalogueItemUI>& type) {
    type.Field("itemImage", &CatalogueItemUI::itemImage);
    type.Field("rewardImage", &CatalogueItemUI::rewardImage);
    type.Field("rewardButton", &CatalogueItemUI::rewardButton);
    type.Field("background", &CatalogueItemUI::background);
    type.Field("levelText", &CatalogueItemUI::levelText);
    type.Field("hiddenImage", &CatalogueItemUI::hiddenImage);
    type.Field("m_HighlightColor", &CatalogueItemUI::m_HighlightColor);
    type.Field("isHighlighted", &CatalogueItemUI::isHighlighted);
    type.Operation("ShowInfo", &CatalogueItemUI::ShowInfo);
}

void CatalogueItemUI::OnValidate() {
    RequireFields(
        {{"itemImage", itemImage}, {"background", background}, {"levelText", levelText}, {"hiddenImage", hiddenImage}});
}

void CatalogueItemUI::Set(Ref<BoardManagement::ItemTemplate> item, Ref<Sprite> icon, int level, bool highlighted) {
    m_Item = item;
    itemImage->SetSprite(icon);
    // The hidden look is the same picture as a silhouette.
    hiddenImage->SetSprite(icon);
    levelText->SetText(std::to_string(level));
    isHighlighted = highlighted;
    background->SetColor(highlighted ? m_HighlightColor : Color::White());
    if (rewardImage) ShowPart(*rewardImage, *this, false);
    if (rewardButton) rewardButton->SetEnabled(false);
    SetDiscovered(false);
}

void CatalogueItemUI::SetDiscovered(bool discovered) {
    ShowPart(*itemImage, *this, discovered);
    ShowPart(*hiddenImage, *this, !discovered);
}

void CatalogueItemUI::ShowInfo() {
    if (m_Item && IsDiscovered()) ShowInfoEvent::Get(m_Item).SendGlobal();
}

}  // namespace Catalogue::UI
