#pragma once

#include <map>
#include <vector>

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "shell/popup/IPopupBehaviour.h"

namespace Catalogue::UI {

class CatalogueItemUI;

/// The content of an item's information popup: its chain in the first row, and below a divider what the item creates
/// or what creates it.
class CataloguePopup final : public SceneBehaviour, public ::UI::IPopupBehaviour<CataloguePopup> {
public:
    static void Describe(TypeInfo<CataloguePopup>& type);

    /// The catalogue opens it itself, so a request of the popup's own asks nothing.
    void OnPopupShow(Shop::ShowPopupEvent<CataloguePopup>& /*evt*/) override {}

    /// Takes each row's children as its boxes. Rows are fixed once made.
    void CollectBoxes();
    /// The box nodes of a row; an unknown row has none.
    const std::vector<Ref<SceneNode>>& Boxes(size_t row) const;
    size_t RowCount() const { return m_ChainPanels.size(); }
    Ref<SceneNode> Row(size_t row) const { return m_ChainPanels.at(row); }
    Ref<SceneNode> SecondRow() const { return m_ChainPanels.back(); }

    void HideAllBoxes();
    void SetTitle(std::string_view title);
    /// Shows the divider and the last row under this heading, or hides them both.
    void ShowSecondRow(std::string_view heading);
    void HideSecondRow();

    Ref<Text> Title() const { return m_ChainNameText; }
    Ref<Text> SplitText() const { return m_SplitText; }
    Ref<Image> SplitImage() const { return m_SplitImage; }

private:
    void OnValidate() override;

    /// Row 0 is the chain's, the last the second row.
    std::vector<Ref<SceneNode>> m_ChainPanels;
    Ref<Text> m_ChainNameText;
    Ref<Text> m_SplitText;
    Ref<Image> m_SplitImage;
    std::map<size_t, std::vector<Ref<SceneNode>>> m_ItemsByChainPanels;
};

}  // namespace Catalogue::UI
