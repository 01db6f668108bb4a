#pragma once

#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "events/records/BoardEvents.h"
#include "events/records/CatalogueEvents.h"
#include "events/records/ItemEvents.h"
#include "framework/singletons/SingletonBehaviour.h"

namespace BoardManagement {
class ItemChain;
}

namespace Catalogue {

namespace UI {
class CatalogueItemUI;
class CataloguePopup;
class RoomCataloguePanelUI;
}  // namespace UI

/// The catalogue: every chain of the game in four tabs, each item hidden until the player first has it, and a fifth
/// tab with one entry for each room. It keeps the list of discovered templates, and for the chains of sources the
/// highest level discovered, which the board's sell rules read. It also answers every request to show an item's
/// information with a popup of its chain and of what it creates or what creates it.
///
/// Its scene stays loaded for the whole run, so it hears discoveries while another scene is shown.
class Catalogue final : public SingletonBehaviourOf<Catalogue> {
public:
    enum class Tab { Items = 0, Sources = 1, Chests = 2, Currencies = 3, Rooms = 4 };

    static constexpr std::string_view kUnlockedItemCountKey = "unlocked_item_count";
    /// Chains that the catalogue does not list: the gift box and two boosters.
    static constexpr int kSkippedChainIds[] = {2, 6, 16};
    static constexpr int kSkippedTemplateId = 571;
    static constexpr int kDefaultRoomCount = 5;
    /// A saved count of rooms beyond this is damage: the catalogue lays out a panel for every room.
    static constexpr int kMostRooms = 100;

    static void Describe(TypeInfo<Catalogue>& type);

    /// Which tab lists a chain whose top level is this template.
    static Tab TabOf(const BoardManagement::ItemTemplate& top);
    static std::string UnlockedKey(int position);

    void SwitchPanel(int index);

    bool IsUnlocked(int templateId) const { return m_UnlockedItemIds.contains(templateId); }
    /// None for a template that is not listed.
    Ref<UI::CatalogueItemUI> ItemBox(int templateId) const;
    size_t ListedCount() const { return m_ItemBoxesbyIds.size(); }
    int CurrentPanelIndex() const { return m_CurrentPanelIndex; }
    bool IsReady() const { return m_CatalogueReady; }
    Ref<SceneNode> PopUpPanel() const { return m_PopUpPanel; }
    std::vector<Ref<UI::RoomCataloguePanelUI>> RoomEntries() const;

private:
    void OnValidate() override;
    void OnCreate() override;
    void OnStart() override;

    void SetUpCatalogue();
    void BuildItemRows();
    void BuildChainRow(Ref<BoardManagement::ItemChain> chain,
                       const std::vector<Ref<BoardManagement::ItemTemplate>>& items);
    Ref<SceneNode> PanelOf(Tab tab) const;
    void BuildPopup();
    void BuildRoomEntries();
    /// Every tab page that scrolls drops the rows far outside its view, as the shop's lists do.
    void CullHiddenRows();

    /// How many discovered items are saved.
    static int StoredUnlockedItemCount();
    void RestoreUnlockedItems();
    void Discover(const BoardManagement::ItemTemplate& item);
    void OnCreateInstance(BoardManagement::CreateInstanceEvent& evt);
    void OnEarnItemReward(BoardManagement::EarnItemRewardEvent& evt);
    void OnBoardInitialized(BoardManagement::BoardInitializedEvent& evt);
    void DiscoverBoard(const std::vector<Ref<BoardManagement::BoardSlot>>& slots);

    void OnShowInfo(ShowInfoEvent& evt);
    void FillPopupFromChain(UI::CataloguePopup& popup, Ref<BoardManagement::ItemTemplate> item);
    void FillPopupRow(UI::CataloguePopup& popup, size_t row,
                      const std::vector<Ref<BoardManagement::ItemTemplate>>& items,
                      Ref<BoardManagement::ItemTemplate> highlighted);
    void FillPopupBox(UI::CataloguePopup& popup, size_t row, size_t position, Ref<BoardManagement::ItemTemplate> item,
                      int levelText, bool highlighted) const;

    Ref<SceneNode> m_ItemChainsPanel;
    Ref<SceneNode> m_ItemsPanelParentBlueprint;
    Ref<SceneNode> m_ItemsPanelBlueprint;
    Ref<SceneNode> m_ItemBoxBlueprint;
    Ref<SceneNode> m_SourceChainsPanel;
    Ref<SceneNode> m_ChestChainsPanel;
    Ref<SceneNode> m_CurrencyChainsPanel;
    Ref<SceneNode> m_RoomItemChainsPanel;
    Ref<SceneNode> m_RoomPanelParentBlueprint;
    Ref<SceneNode> m_PopUpPanelBlueprint;
    std::vector<Ref<SceneNode>> m_CataloguePanels;
    std::vector<Ref<Image>> m_ButtonEnabledImages;
    std::vector<Ref<Image>> m_ButtonDisabledImages;
    Ref<Transform> m_ComingSoonRoomPanel;
    Ref<Canvas> m_CatalogueCanvas;

    Ref<SceneNode> m_PopUpPanel;
    std::map<int, Ref<UI::CatalogueItemUI>> m_ItemBoxesbyIds;
    std::set<int> m_UnlockedItemIds;
    int m_UnlockedItemCount = 0;
    int m_CurrentPanelIndex = 0;
    bool m_CatalogueReady = false;
};

}  // namespace Catalogue
