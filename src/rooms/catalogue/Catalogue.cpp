/*
 * Builds the catalogue's rows from the item database, keeps track of which items the player has
 * discovered, and shows an item's chain and its sources or drops in a popup. The rows come first,
 * since building them fills the map from template id to box through which discoveries are
 * revealed. Saved discoveries are then restored through that map, and later events add new ones
 * through Discover, which saves an id and reveals its box. The saved list is a run of numbered
 * entries without gaps, and m_UnlockedItemCount is the position of the next one.
 */
#include "rooms/catalogue/Catalogue.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "board/boosters/ShapeShifter.h"
#include "board/core/BoardSlot.h"
#include "board/sources/BoxSource.h"
#include "board/sources/ChestSource.h"
#include "board/sources/DeterministicBoxSource.h"
#include "board/sources/Source.h"
#include "economy/shop/ShopSectionUI.h"
#include "engine/animation/Tweens.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Log.h"
#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/LinearLayoutGroup.h"
#include "engine/scene/Instantiate.h"
#include "engine/text/Text.h"
#include "engine/text/Unicode.h"
#include "engine/ui/ScrollView.h"
#include "events/bus/GlobalEventManager.h"
#include "events/saving/SerializationContext.h"
#include "framework/helpers/RequireFields.h"
#include "framework/steps/Conditional.h"
#include "items/components/ChainMember.h"
#include "items/database/RuntimeDatabaseExtensions.h"
#include "items/instance/ItemInstance.h"
#include "rooms/catalogue/CatalogueItemUI.h"
#include "rooms/catalogue/CataloguePopup.h"
#include "rooms/catalogue/RoomCataloguePanelUI.h"
#include "rooms/core/RoomItemManager.h"
#include "rooms/core/RoomPreviewSaver.h"
#include "shell/popup/Popup.h"

namespace Catalogue {
namespace {

using AssetManagement::RuntimeDatabase;
using BoardManagement::BoardSlot;
using BoardManagement::ItemChain;
using BoardManagement::ItemInstance;
using BoardManagement::ItemTemplate;
using BoardManagement::Components::BoxSource;
using BoardManagement::Components::ChainMember;
using BoardManagement::Components::ChestSource;
using BoardManagement::Components::DeterministicBoxSource;
using BoardManagement::Components::ICollectable;
using BoardManagement::Components::ShapeShifter;
using BoardManagement::Components::Source;
using OrrinTemplateProjects::UI::Popup;
using Templates = std::vector<Ref<ItemTemplate>>;

constexpr float kTabScaleTime = 0.5F;
constexpr std::string_view kCreates = "CREATES";
constexpr std::string_view kCreatedBy = "CREATED BY";

bool IsChestSource(const ItemTemplate& item) {
    return item.HasComponent<ChestSource>();
}

bool IsBoxSource(const ItemTemplate& item) {
    return item.HasComponent<BoxSource>();
}

bool IsDeterministicBox(const ItemTemplate& item) {
    return item.HasComponent<DeterministicBoxSource>();
}

/// "Coffee Machine" names the node "CoffeeMachine".
std::string NodeName(std::string_view visibleName) {
    std::string name;
    // std::isalnum is undefined for negative values, which a plain char can hold for bytes outside
    // ASCII, hence the cast.
    std::ranges::copy_if(visibleName, std::back_inserter(name),
                         [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
    return name;
}

// Throws when there is no database, so callers need not check the reference. During the set-up
// SetUpCatalogue catches and logs this; elsewhere it reaches the caller.
RuntimeDatabase& Database() {
    const Ref<RuntimeDatabase> database = RuntimeDatabase::Instance();
    if (!database) throw std::logic_error("The catalogue needs the item database");
    return *database;
}

}  // namespace

void Catalogue::Describe(TypeInfo<Catalogue>& type) {
    type.Field("m_ItemChainsPanel", &Catalogue::m_ItemChainsPanel);
    type.Field("m_ItemsPanelParentBlueprint", &Catalogue::m_ItemsPanelParentBlueprint);
    type.Field("m_ItemsPanelBlueprint", &Catalogue::m_ItemsPanelBlueprint);
    type.Field("m_ItemBoxBlueprint", &Catalogue::m_ItemBoxBlueprint);
    type.Field("m_SourceChainsPanel", &Catalogue::m_SourceChainsPanel);
    type.Field("m_ChestChainsPanel", &Catalogue::m_ChestChainsPanel);
    type.Field("m_CurrencyChainsPanel", &Catalogue::m_CurrencyChainsPanel);
    type.Field("m_RoomItemChainsPanel", &Catalogue::m_RoomItemChainsPanel);
    type.Field("m_RoomPanelParentBlueprint", &Catalogue::m_RoomPanelParentBlueprint);
    type.Field("m_PopUpPanelBlueprint", &Catalogue::m_PopUpPanelBlueprint);
    type.Field("m_CataloguePanels", &Catalogue::m_CataloguePanels);
    type.Field("m_ButtonEnabledImages", &Catalogue::m_ButtonEnabledImages);
    type.Field("m_ButtonDisabledImages", &Catalogue::m_ButtonDisabledImages);
    type.Field("m_ComingSoonRoomPanel", &Catalogue::m_ComingSoonRoomPanel);
    type.Field("m_CatalogueCanvas", &Catalogue::m_CatalogueCanvas);
    type.Operation("SwitchPanel", &Catalogue::SwitchPanel);
}

void Catalogue::OnValidate() {
    // m_ComingSoonRoomPanel is left out because BuildRoomEntries can do without it.
    RequireFields({{"m_ItemChainsPanel", m_ItemChainsPanel},
                   {"m_ItemsPanelParentBlueprint", m_ItemsPanelParentBlueprint},
                   {"m_ItemsPanelBlueprint", m_ItemsPanelBlueprint},
                   {"m_ItemBoxBlueprint", m_ItemBoxBlueprint},
                   {"m_SourceChainsPanel", m_SourceChainsPanel},
                   {"m_ChestChainsPanel", m_ChestChainsPanel},
                   {"m_CurrencyChainsPanel", m_CurrencyChainsPanel},
                   {"m_RoomItemChainsPanel", m_RoomItemChainsPanel},
                   {"m_RoomPanelParentBlueprint", m_RoomPanelParentBlueprint},
                   {"m_PopUpPanelBlueprint", m_PopUpPanelBlueprint},
                   {"m_CatalogueCanvas", m_CatalogueCanvas}});
    // SwitchPanel uses one index for the pages and for both lists of images, so the three must be
    // equally long: four pages need four images of each look. Single images may be null, as
    // SwitchPanel tests them.
    if (m_ButtonEnabledImages.size() != m_CataloguePanels.size() ||
        m_ButtonDisabledImages.size() != m_CataloguePanels.size()) {
        throw std::invalid_argument("The catalogue needs both looks of a button for each tab");
    }
}

void Catalogue::OnCreate() {
    SetupInstance(/*persistOnLoad=*/false);
}

// The rows have to exist before the saved discoveries are restored. In the other order each saved
// id would find no box, and nothing would be revealed.
void Catalogue::OnStart() {
    SetUpCatalogue();
    GEM::AddListener(Bind<&Catalogue::OnShowInfo>(this), Priority::Normal, Channel::kGame);
    GEM::AddListener(Bind<&Catalogue::OnBoardInitialized>(this), Priority::VeryLow, Channel::kBoard);
    GEM::AddListener(Bind<&Catalogue::OnEarnItemReward>(this), Priority::VeryLow, Channel::kGame);
    GEM::AddListener(Bind<&Catalogue::OnCreateInstance>(this), Priority::VeryLow, Channel::kBoard);
    RestoreUnlockedItems();
}

// A step that throws also skips the steps after it, so a failure in BuildItemRows leaves the
// catalogue without a popup and room entries. The exception goes no further, and OnStart still
// adds its listeners.
void Catalogue::SetUpCatalogue() {
    try {
        BuildItemRows();
        BuildPopup();
        BuildRoomEntries();
        CullHiddenRows();
    } catch (const std::exception& error) {
        // Whatever was built stays on show, and a new install's first discoveries do not wait for rows that will
        // never be finished.
        m_CatalogueCanvas->SetEnabled(true);
        m_CatalogueReady = true;
        Log::Exception("Couldn't set catalogue!", error);
    }
}

// Runs last in the set-up, when the item rows and the room entries are already in place. Null
// pages and pages without a scroll view are passed over.
void Catalogue::CullHiddenRows() {
    for (const Ref<SceneNode>& page : m_CataloguePanels) {
        if (!page) continue;
        if (const Ref<ScrollView> view = page->GetComponentInChildren<ScrollView>()) {
            Shop::ScrollRectExtensions::DisableHiddenContentChild(
                *view, Shop::ScrollRectExtensions::kDistanceToRecalcVisibility,
                Shop::ScrollRectExtensions::kDistanceMarginForLoad);
        }
    }
}

// Positions start at 0 and leave no gaps, which StoredUnlockedItemCount relies on. The value under
// the key is a template id.
std::string Catalogue::UnlockedKey(int position) {
    return fmt::format("unlocked_{}", position);
}

// The order of the tests decides the overlaps. A box goes to Sources if it also has a ShapeShifter
// and to Chests otherwise. A collectable chest that is no box goes to Chests, since that test
// comes before the one for currencies.
Catalogue::Tab Catalogue::TabOf(const ItemTemplate& top) {
    const bool source = top.HasComponent<Source>();
    const bool chest = IsChestSource(top);
    const bool box = IsBoxSource(top);
    const bool shifts = top.HasComponent<ShapeShifter>();
    if ((source && !chest && !box) || (box && shifts)) return Tab::Sources;
    if (chest || box) return Tab::Chests;
    if (top.HasComponent<ICollectable>()) return Tab::Currencies;
    return Tab::Items;
}

Ref<SceneNode> Catalogue::PanelOf(Tab tab) const {
    switch (tab) {
        case Tab::Sources: return m_SourceChainsPanel;
        case Tab::Chests: return m_ChestChainsPanel;
        case Tab::Currencies: return m_CurrencyChainsPanel;
        case Tab::Rooms: return m_RoomItemChainsPanel;
        // Items leaves the switch for the return below. With no default label, a compiler can warn
        // when a new tab has no case.
        case Tab::Items: break;
    }
    return m_ItemChainsPanel;
}

void Catalogue::BuildItemRows() {
    // The canvas stays off while the rows are added. If a row throws, the handler in
    // SetUpCatalogue turns it on again.
    m_CatalogueCanvas->SetEnabled(false);
    RuntimeDatabase& database = Database();
    for (const Ref<ItemChain>& chain : database.GetItemChains()) {
        if (!chain || std::ranges::find(kSkippedChainIds, chain->id) != std::end(kSkippedChainIds)) continue;
        const Templates* items = database.GetItemsOfChain(chain);
        if (!items || items->empty()) continue;
        BuildChainRow(chain, *items);
    }
    m_CatalogueCanvas->SetEnabled(true);
    // Set before the popup and the room entries are built, because discovering an item needs
    // nothing but the boxes.
    m_CatalogueReady = true;
}

void Catalogue::BuildChainRow(Ref<ItemChain> chain, const Templates& items) {
    // The last template of the list picks the tab for the whole row, so a chain that ends in a
    // plain source goes under Sources whatever its earlier items are. BuildItemRows has already
    // passed over empty lists, which back() must not be called on.
    SceneNode& holder = SceneNode::Create("PanelHolder", PanelOf(TabOf(*items.back())));
    auto& column = holder.AddComponent<VerticalLayoutGroup>();
    column.SetControlChildWidth(true);
    column.SetControlChildHeight(false);
    column.SetExpandChildWidth(true);
    column.SetExpandChildHeight(true);
    auto& fitter = holder.AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(FitMode::MinSize);
    fitter.SetHorizontalFit(FitMode::Unconstrained);
    SceneNode& frame = Instantiate(*m_ItemsPanelParentBlueprint, &holder);
    frame.SetName(NodeName(chain->visibleName));
    holder.GetTransform().SetLocalScale(Vec3(1));
    if (const Ref<Text> name = frame.GetComponentInChildren<Text>(Inactive::Include)) {
        name->SetText(Engine::Unicode::ToUpper(chain->visibleName));
    }
    SceneNode& strip = Instantiate(*m_ItemsPanelBlueprint, &frame);
    strip.SetName("Items");
    for (size_t i = 0; i < items.size(); ++i) {
        const Ref<ItemTemplate>& item = items[i];
        if (!item || item->id == kSkippedTemplateId) continue;
        SceneNode& box = Instantiate(*m_ItemBoxBlueprint, &strip);
        box.SetName(fmt::format("Item{}", item->id));
        const Ref<UI::CatalogueItemUI> ui = box.GetComponent<UI::CatalogueItemUI>();
        if (!ui) throw std::invalid_argument("m_ItemBoxBlueprint has no CatalogueItemUI");
        // The number is the place in the chain, and skipped items use theirs up: if the second of
        // three is skipped, the boxes read 1 and 3.
        ui->Set(item, Database().GetIcon(item->id), static_cast<int>(i) + 1, /*highlighted=*/false);
        // emplace keeps the first box and reports false when the id is already present. The second
        // box could then not be found by its id and would stay undiscovered, so the set-up stops
        // instead.
        if (!m_ItemBoxesbyIds.emplace(item->id, ui).second) {
            throw std::invalid_argument(fmt::format("The item {} is listed twice", item->id));
        }
    }
}

void Catalogue::BuildPopup() {
    SceneNode& copy = Instantiate(*m_PopUpPanelBlueprint, &Node());
    copy.SetName("ItemInfo");
    const Ref<UI::CataloguePopup> popup = copy.GetComponent<UI::CataloguePopup>();
    if (!popup) throw std::invalid_argument("m_PopUpPanelBlueprint has no CataloguePopup");
    popup->CollectBoxes();
    copy.SetActive(false);
    // Assigned last, so that an exception above leaves it unset and OnShowInfo ignores requests.
    m_PopUpPanel = &copy;
}

void Catalogue::BuildRoomEntries() {
    int count = SerializationContext::Default().GetInt(Rooms::RoomItemManager::kRoomCountKey, kDefaultRoomCount);
    // The count drives the loop below, so a value outside 0 to kMostRooms is replaced before it
    // can build a wrong number of entries.
    if (count < 0 || count > kMostRooms) {
        Log::Warning("The saved '{}' is no count of rooms: {}. It counts as {}.", Rooms::RoomItemManager::kRoomCountKey,
                     count, kDefaultRoomCount);
        count = kDefaultRoomCount;
    }
    // An index that names no room is a damaged save, which the room screen reports; it finishes no room here.
    int current = Rooms::RoomItemManager::CurrentRoomIndex();
    // An index equal to the count is valid and means that every room is finished. With 5 rooms, 2
    // marks rooms 0 and 1 as finished, 5 marks all of them, and 6 falls back to none.
    if (current < 0 || current > count) current = 0;
    for (int k = 0; k < count; ++k) {
        SceneNode& copy = Instantiate(*m_RoomPanelParentBlueprint, m_RoomItemChainsPanel);
        copy.SetName(fmt::format("Room{}", k + 1));
        Ref<Sprite> picture;
        if (k < current) {
            picture = Rooms::RoomPreviewSaver::ReadRoomPreviewBytes(k);
            // A finished room without a readable preview is logged but keeps its entry. Initialize
            // then gets a null picture, just as it does for an unfinished room.
            if (!picture) Log::Error("Couldn't found finished room {} preview", k);
        }
        const Ref<UI::RoomCataloguePanelUI> entry =
            copy.GetComponentInChildren<UI::RoomCataloguePanelUI>(Inactive::Include);
        if (!entry) throw std::invalid_argument("m_RoomPanelParentBlueprint has no RoomCataloguePanelUI");
        entry->Initialize(k, picture);
    }
    // The copies above were added to the same parent, so the panel is moved behind them. Sibling
    // indexes start at 0: among 6 children the last is 5.
    if (m_ComingSoonRoomPanel) m_ComingSoonRoomPanel->Node().SetSiblingIndex(m_RoomItemChainsPanel->ChildCount() - 1);
}

std::vector<Ref<UI::RoomCataloguePanelUI>> Catalogue::RoomEntries() const {
    return m_RoomItemChainsPanel->GetComponentsInChildren<UI::RoomCataloguePanelUI>(Inactive::Include);
}

// Null for an id without a box, such as that of an item in a skipped chain. Discover and
// RestoreUnlockedItems take this to mean that there is nothing to reveal.
Ref<UI::CatalogueItemUI> Catalogue::ItemBox(int templateId) const {
    const auto found = m_ItemBoxesbyIds.find(templateId);
    return found != m_ItemBoxesbyIds.end() ? found->second : nullptr;
}

int Catalogue::StoredUnlockedItemCount() {
    const SerializationContext& context = SerializationContext::Default();
    // The entries are written one after another from the first, so they count themselves. The count beside them,
    // which older versions trusted, is only checked.
    int count = 0;
    while (context.Contains(UnlockedKey(count))) ++count;
    // A missing count gives no warning. The fallback of -1 can equal no real count, so a count
    // that cannot be read does give one.
    if (context.Contains(kUnlockedItemCountKey) && context.GetInt(kUnlockedItemCountKey, -1) != count) {
        Log::Warning("The saved '{}' does not match the {} discovered items saved, which are kept",
                     kUnlockedItemCountKey, count);
    }
    return count;
}

void Catalogue::RestoreUnlockedItems() {
    const SerializationContext& context = SerializationContext::Default();
    // Counts the stored entries, including those passed over below. With 3 entries of which one
    // names no box, the set gets 2 ids, but the next discovery still goes to unlocked_3 and
    // overwrites nothing.
    m_UnlockedItemCount = StoredUnlockedItemCount();
    for (int i = 0; i < m_UnlockedItemCount; ++i) {
        // An entry that is no number, as a damaged save may hold, is passed over like one that names no item.
        const int id = context.GetInt(UnlockedKey(i), -1);
        // An entry of an item that the content no longer lists is passed over.
        const Ref<UI::CatalogueItemUI> box = ItemBox(id);
        if (!box) continue;
        m_UnlockedItemIds.insert(id);
        box->SetDiscovered(true);
    }
}

void Catalogue::Discover(const ItemTemplate& item) {
    const int id = item.id;
    const Ref<UI::CatalogueItemUI> box = ItemBox(id);
    // Repeated events for a known item end here, so an id is not saved twice. An item without a
    // box is not saved at all.
    if (!box || m_UnlockedItemIds.contains(id)) return;
    SerializationContext& context = SerializationContext::Default();
    // The entry goes to the current count, which is raised afterwards: the first discovery writes
    // unlocked_0 and then a count of 1.
    context.SetInt(UnlockedKey(m_UnlockedItemCount), id);
    context.SetInt(kUnlockedItemCountKey, ++m_UnlockedItemCount);
    context.Push();
    m_UnlockedItemIds.insert(id);
    box->SetDiscovered(true);

    const auto member = item.GetComponent<ChainMember>();
    if (!member || !member->chain || !Database().CheckIfSourceChain(member->chain->id)) return;
    // The stored level can only rise here: finding level 3 when 5 is stored changes nothing.
    if (member->level > AssetManagement::MaxUnlockedLevel(member->chain)) {
        // Durable with the next commit.
        context.SetInt(AssetManagement::MaxUnlockedLevelKey(member->chain), member->level);
    }
}

// A locked or hidden item does not count as discovered when it is created.
void Catalogue::OnCreateInstance(BoardManagement::CreateInstanceEvent& evt) {
    const std::shared_ptr<ItemInstance>& item = evt.instance;
    if (!item || !item->Template() || item->IsLockedOrHidden()) return;
    Discover(*item->Template());
}

// Unlike a created item, a reward is not tested for being locked or hidden.
void Catalogue::OnEarnItemReward(BoardManagement::EarnItemRewardEvent& evt) {
    if (evt.itemInstance && evt.itemInstance->Template()) Discover(*evt.itemInstance->Template());
}

void Catalogue::OnBoardInitialized(BoardManagement::BoardInitializedEvent& evt) {
    m_UnlockedItemCount = StoredUnlockedItemCount();
    // The starting board is gone through only while the save holds no discoveries; otherwise the
    // restored list stands.
    if (m_UnlockedItemCount != 0) return;
    // The board may be ready before the rows are. Discover would then find no boxes and drop the
    // items, so the work waits for m_CatalogueReady. The slots are captured by copy, so the wait
    // does not depend on the event.
    Conditional::If({this, [this] { return m_CatalogueReady; }}).Do({this, [this, slots = evt.slots] {
                                                                         DiscoverBoard(slots);
                                                                     }});
}

void Catalogue::DiscoverBoard(const std::vector<Ref<BoardSlot>>& slots) {
    for (const Ref<BoardSlot>& slot : slots) {
        if (!slot || !slot->HasItem()) continue;
        const std::shared_ptr<ItemInstance> item = slot->GetItem();
        if (item->Template() && !item->IsLockedOrHidden()) Discover(*item->Template());
    }
    // Reads back what Discover has just saved, so the count again comes from the entries
    // themselves. Ids that the set already holds are not added twice.
    RestoreUnlockedItems();
}

void Catalogue::SwitchPanel(int index) {
    // Choosing the open tab again does nothing, so its animation does not restart and no event is
    // sent.
    if (index == m_CurrentPanelIndex) return;
    if (index < 0 || static_cast<size_t>(index) >= m_CataloguePanels.size()) {
        throw std::out_of_range(fmt::format("The catalogue has no tab {}", index));
    }
    const auto show = [this](int tab, bool selected) {
        const auto at = static_cast<size_t>(tab);
        // The names refer to the button and not to the page: the open tab's button wears the
        // disabled look, and the others wear the enabled one.
        if (m_ButtonDisabledImages[at]) m_ButtonDisabledImages[at]->SetEnabled(selected);
        if (m_ButtonEnabledImages[at]) m_ButtonEnabledImages[at]->SetEnabled(!selected);
    };
    show(index, true);
    // An index outside the list means that no earlier tab was open, so there is no button to set
    // back.
    if (m_CurrentPanelIndex >= 0 && static_cast<size_t>(m_CurrentPanelIndex) < m_CataloguePanels.size()) {
        show(m_CurrentPanelIndex, false);
    }
    m_CurrentPanelIndex = index;
    for (const Ref<SceneNode>& page : m_CataloguePanels) page->SetActive(false);
    // Sent after all the pages are hidden and before the chosen one is shown.
    CataloguePanelSwitchEvent::Get().SendGlobal();
    SceneNode& page = *m_CataloguePanels[static_cast<size_t>(index)];
    page.SetActive(true);
    Transform& placement = page.GetTransform();
    // A scale animation still running from an earlier switch would work against the new one, so it
    // is ended before the page is set to 0 and grown to 1.
    Tweens::KillAll(placement);
    placement.SetLocalScale(Vec3(0));
    Tweens::Scale(placement, 1, kTabScaleTime).SetEase(Ease::OutCubic);
}

void Catalogue::OnShowInfo(ShowInfoEvent& evt) {
    if (!evt.itemTemplate || !m_PopUpPanel) return;
    UI::CataloguePopup& popup = *m_PopUpPanel->GetComponent<UI::CataloguePopup>();
    // FillPopupRow highlights by comparing references with the database's own templates. A private
    // copy would match none of them, so the original is used from here on.
    const Ref<ItemTemplate> item = AssetManagement::Original(evt.itemTemplate);
    // FillPopupBox shows boxes but hides none. Without this, a chain of 4 shown after one of 7
    // would leave three old boxes on view.
    popup.HideAllBoxes();
    const auto member = item->GetComponent<ChainMember>();
    if (member && member->chain) {
        FillPopupFromChain(popup, item);
    } else {
        popup.SetTitle(Engine::Unicode::ToUpper(item->visibleName));
        popup.HideSecondRow();
        // An item without a chain fills just the first box of the first row, as number 1.
        FillPopupBox(popup, 0, 0, item, 1, /*highlighted=*/true);
    }
    m_PopUpPanel->SetActive(true);
    Popup::Show({this, [this] { return m_PopUpPanel; }}, /*enableExit=*/true, /*bgEnabled=*/true);
}

// The item must belong to a chain, which OnShowInfo checks first; Chain throws for one that is no
// member.
void Catalogue::FillPopupFromChain(UI::CataloguePopup& popup, Ref<ItemTemplate> item) {
    RuntimeDatabase& database = Database();
    const Ref<ItemChain> chain = item->Chain();
    popup.SetTitle(Engine::Unicode::ToUpper(chain->visibleName));
    if (const Templates* members = database.GetItemsOfChain(chain)) FillPopupRow(popup, 0, *members, item);

    // The last row serves as the second: index 1 when the popup has two.
    const size_t second = popup.RowCount() - 1;
    // A source shows what it drops. If it drops nothing the second row is hidden, and its own
    // sources are not looked up instead.
    if (item->HasComponent<Source>()) {
        const Templates* drops = database.GetItemsOfSourceById(item->id);
        if (drops && !drops->empty()) {
            popup.ShowSecondRow(kCreates);
            return FillPopupRow(popup, second, *drops, nullptr);
        }
    } else {
        const Templates sources = database.GetSourcesOfItem(item);
        // The first source decides for all: if it is a box, a deterministic box or a chest, the
        // row stays hidden even when other kinds follow.
        if (!sources.empty() && sources.front() && !IsBoxSource(*sources.front()) &&
            !IsDeterministicBox(*sources.front()) && !IsChestSource(*sources.front())) {
            popup.ShowSecondRow(kCreatedBy);
            return FillPopupRow(popup, second, sources, nullptr);
        }
    }
    popup.HideSecondRow();
}

void Catalogue::FillPopupRow(UI::CataloguePopup& popup, size_t row, const Templates& items,
                             Ref<ItemTemplate> highlighted) {
    // A row shows as many as it has boxes for.
    const size_t shown = std::min(items.size(), popup.Boxes(row).size());
    for (size_t k = 0; k < shown; ++k) {
        // A null item leaves its box hidden but keeps its place: items {A, null, C} fill boxes 0
        // and 2, numbered 1 and 3.
        if (!items[k]) continue;
        // The number is the place in this row, so in the second row it need not be the item's
        // level.
        FillPopupBox(popup, row, k, items[k], static_cast<int>(k) + 1, highlighted && items[k] == highlighted);
    }
}

void Catalogue::FillPopupBox(UI::CataloguePopup& popup, size_t row, size_t position, Ref<ItemTemplate> item,
                             int levelText, bool highlighted) const {
    const std::vector<Ref<SceneNode>>& boxes = popup.Boxes(row);
    // FillPopupRow stays within the row, but OnShowInfo asks for box 0 directly, and a row may
    // have no boxes.
    if (position >= boxes.size()) return;
    const Ref<SceneNode>& node = boxes[position];
    if (const Ref<UI::CatalogueItemUI> box = node->GetComponent<UI::CatalogueItemUI>()) {
        box->Set(item, Database().GetIcon(item->id), levelText, highlighted);
        // The item that was asked about appears as discovered even if its id is not unlocked. This
        // changes the popup's box alone: nothing is saved, and the catalogue's own box stays as it
        // was.
        if (highlighted || IsUnlocked(item->id)) box->SetDiscovered(true);
    }
    node->SetActive(true);
}

}  // namespace Catalogue
