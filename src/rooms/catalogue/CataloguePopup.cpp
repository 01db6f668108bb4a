/*
 * Holds the rows of boxes of an information popup and switches its title, divider and second row.
 * CollectBoxes has to run before Boxes or HideAllBoxes finds anything, since both work on the
 * lists that it gathers from the rows' children.
 */
#include "rooms/catalogue/CataloguePopup.h"

#include <stdexcept>

#include "engine/content/TypeInfo.h"
#include "framework/helpers/RequireFields.h"

namespace Catalogue::UI {
namespace {

/// What the heading reads while there is no second row, so that the popup keeps its height.
constexpr std::string_view kNoHeading = "    ";

}  // namespace

void CataloguePopup::Describe(TypeInfo<CataloguePopup>& type) {
    type.Field("m_ChainPanels", &CataloguePopup::m_ChainPanels);
    type.Field("chainNameText", &CataloguePopup::m_ChainNameText);
    type.Field("m_SplitText", &CataloguePopup::m_SplitText);
    type.Field("m_SplitImage", &CataloguePopup::m_SplitImage);
}

void CataloguePopup::OnValidate() {
    RequireFields({{"chainNameText", m_ChainNameText}, {"m_SplitText", m_SplitText}, {"m_SplitImage", m_SplitImage}});
    // SecondRow is the last panel. With a single panel it would be the chain's own row, and
    // HideSecondRow would hide the chain.
    if (m_ChainPanels.size() < 2) throw std::invalid_argument("CataloguePopup needs a chain row and a second row");
}

void CataloguePopup::CollectBoxes() {
    // Starting from empty lists keeps a repeated call from entering each box twice.
    m_ItemsByChainPanels.clear();
    for (size_t row = 0; row < m_ChainPanels.size(); ++row) {
        std::vector<Ref<SceneNode>>& boxes = m_ItemsByChainPanels[row];
        for (const auto& child : m_ChainPanels[row]->Children()) boxes.emplace_back(child.get());
    }
}

const std::vector<Ref<SceneNode>>& CataloguePopup::Boxes(size_t row) const {
    // Boxes returns a reference, so the empty answer for an unknown row must outlive the call.
    static const std::vector<Ref<SceneNode>> kNone;
    const auto found = m_ItemsByChainPanels.find(row);
    return found != m_ItemsByChainPanels.end() ? found->second : kNone;
}

void CataloguePopup::HideAllBoxes() {
    for (auto& [row, boxes] : m_ItemsByChainPanels) {
        for (const Ref<SceneNode>& box : boxes) box->SetActive(false);
    }
}

void CataloguePopup::SetTitle(std::string_view title) {
    m_ChainNameText->SetText(title);
}

void CataloguePopup::ShowSecondRow(std::string_view heading) {
    m_SplitImage->SetEnabled(true);
    SecondRow()->SetActive(true);
    m_SplitText->SetText(heading);
}

void CataloguePopup::HideSecondRow() {
    SecondRow()->SetActive(false);
    m_SplitImage->SetEnabled(false);
    m_SplitText->SetText(kNoHeading);
}

}  // namespace Catalogue::UI
