/*
 * Runs the catalogue on a small board over content files written for the test, then reads the
 * results back from the scene and the store. The constructor lays out the content, Launch builds
 * the board and after it the catalogue, and each test then places items or sends events and looks
 * at what followed. Discoveries are checked in two places: the numbered keys of the store and the
 * looks of the boxes. A second fixture reuses all this for the tab of rooms, which is fed by
 * preview files and room events.
 */
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "board/BoardTest.h"
#include "board/components/Hidden.h"
#include "board/components/Locked.h"
#include "economy/EconomyTypes.h"
#include "engine/content/Resources.h"
#include "engine/core/Files.h"
#include "engine/graphics/ImageCodec.h"
#include "events/records/BoardEvents.h"
#include "events/records/CatalogueEvents.h"
#include "events/records/ItemEvents.h"
#include "events/records/RoomEvents.h"
#include "events/saving/SerializationContext.h"
#include "items/database/RuntimeDatabaseExtensions.h"
#include "rooms/RoomTypes.h"
#include "rooms/catalogue/Catalogue.h"
#include "rooms/catalogue/CatalogueItemUI.h"
#include "rooms/catalogue/CataloguePopup.h"
#include "rooms/catalogue/RoomCataloguePanelUI.h"
#include "rooms/core/RoomPreviewSaver.h"
#include "shell/popup/Popup.h"
#include "support/Folders.h"

namespace Catalogue {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using UI::CatalogueItemUI;
using UI::CataloguePopup;
using UI::RoomCataloguePanelUI;

/// A board of 4 x 2 and the game's catalogue blueprints over these chains: Tea (id 1, Tea1 to Tea3), made by Machine2;
/// Machine (id 3), whose Machine1 is a part and Machine2 a source of Tea1 and Tea2; Gift (id 2, skipped); Coin (id 30,
/// a collectable); Chest (id 4), a chest of Cake1; Cake (id 5, "Crème brûlée"), whose second level has the id 571;
/// Empty (id 7), with no templates. The database takes them in the order of their files' names.
class CatalogueTest : public BoardManagement::BoardTest {
protected:
    // Only writes files and registers types; no scene exists until Launch. A test can therefore
    // still add content or fill the store first, as the test with the Zest chain does.
    CatalogueTest()
        : BoardTest([](TypeRegistry& types) {
              ResourceManagement::RegisterEconomyTypes(types);
              Rooms::RegisterRoomTypes(types);
          }) {
        // These are copied from the source tree, so the tests depend on the node names inside the
        // real blueprints, such as Level/Number, which Number looks up. The copy throws if a file
        // is already there, so no name may be listed twice.
        for (const char* file : {"blueprints/catalogue/item_box.yaml", "blueprints/catalogue/chain_row.yaml",
                                 "blueprints/catalogue/item_strip.yaml", "blueprints/catalogue/room_entry.yaml",
                                 "blueprints/catalogue/info_popup.yaml", "blueprints/shell/popup.yaml",
                                 "data/Materials/Silhouette.yaml", "shaders/fill_reveal.frag"}) {
            const auto to = m_Folder.Path() / "content" / file;
            std::filesystem::create_directories(to.parent_path());
            std::filesystem::copy_file(Testing::SourceFolder() / "content" / file, to);
        }
        // Begins with a comma because it continues a list of components.
        constexpr std::string_view kIcon = ", IconRenderer: {icon: icons/cup}";
        // The ids follow chain id times 100 plus level: Tea has 101 to 103, and Coin, chain 30,
        // has 3001. The expected values below rely on this.
        WriteContent("data/Items/Tea.yaml", BoardManagement::ChainYaml("Tea", 1, 3, kIcon));
        // Only the second level is a source, yet both levels are expected on the Sources page,
        // because the top level decides for the whole chain.
        WriteContent("data/Items/Machine.yaml", R"(
- {name: Chain, ItemChain: {id: 3, visibleName: Coffee machine}}
- {name: Machine1, ItemTemplate: {id: 301, m_Components: [ChainMember: {chain: Items/Machine/Chain, level: 1}, IconRenderer: {icon: icons/cup}]}}
- name: Machine2
  ItemTemplate:
    id: 302
    m_Components:
      - ChainMember: {chain: Items/Machine/Chain, level: 2}
      - IconRenderer: {icon: icons/cup}
      - RechargeableSource: {items: [Items/Tea/Tea1, Items/Tea/Tea2]}
)");
        WriteContent("data/Items/Gift.yaml", BoardManagement::ChainYaml("Gift", 2, 2, kIcon));
        WriteContent("data/Items/Coin.yaml", R"(
- {name: Chain, ItemChain: {id: 30, visibleName: Coin}}
- {name: Coin1, ItemTemplate: {id: 3001, m_Components: [ChainMember: {chain: Items/Coin/Chain, level: 1},
                                                        Collectable: {resourceType: Gold, amount: 5}, IconRenderer: {icon: icons/cup}]}}
)");
        // Chest1 is the only maker of Cake1, which gives the popup test an item whose maker is a
        // chest.
        WriteContent("data/Items/Chest.yaml", R"(
- {name: Chain, ItemChain: {id: 4, visibleName: Chest}}
- {name: Chest1, ItemTemplate: {id: 401, m_Components: [ChainMember: {chain: Items/Chest/Chain, level: 1},
                                                        ChestSource: {items: [Items/Cake/Cake1]}, IconRenderer: {icon: icons/cup}]}}
)");
        // Cake2 breaks the id pattern on purpose of the test: 571 gets no box on the page, while
        // Cake3 after it must keep its number 3.
        WriteContent("data/Items/Cake.yaml", R"(
- {name: Chain, ItemChain: {id: 5, visibleName: Crème brûlée}}
- {name: Cake1, ItemTemplate: {id: 501, m_Components: [ChainMember: {chain: Items/Cake/Chain, level: 1}, IconRenderer: {icon: icons/cup}]}}
- {name: Cake2, ItemTemplate: {id: 571, m_Components: [ChainMember: {chain: Items/Cake/Chain, level: 2}, IconRenderer: {icon: icons/cup}]}}
- {name: Cake3, ItemTemplate: {id: 503, m_Components: [ChainMember: {chain: Items/Cake/Chain, level: 3}, IconRenderer: {icon: icons/cup}]}}
)");
        // Without templates there is no top level to choose a tab by.
        WriteContent("data/Items/Empty.yaml", "- {name: Chain, ItemChain: {id: 7, visibleName: Empty}}\n");
    }

    /// The board draws nothing here, so the covers and indicators of its items report that they have no picture.
    ~CatalogueTest() override { m_Log.Take(LogLevel::Exception, "graphic not successful"); }

    // The panels and the two lists of button images are matched by index, so their orders have to
    // agree: index 3 is Currencies, Off3 and On3. The "enabled" images are the Off nodes, shown
    // while a tab is not chosen. Only Items starts active, which makes tab 0 the open one.
    static constexpr std::string_view kScene = R"(
- name: Catalogue
  components:
    - Catalogue:
        m_ItemChainsPanel: /Book/Pages/Items
        m_ItemsPanelParentBlueprint: catalogue/chain_row
        m_ItemsPanelBlueprint: catalogue/item_strip
        m_ItemBoxBlueprint: catalogue/item_box
        m_SourceChainsPanel: /Book/Pages/Sources
        m_ChestChainsPanel: /Book/Pages/Chests
        m_CurrencyChainsPanel: /Book/Pages/Currencies
        m_RoomItemChainsPanel: /Book/Pages/Rooms
        m_RoomPanelParentBlueprint: catalogue/room_entry
        m_PopUpPanelBlueprint: catalogue/info_popup
        m_CataloguePanels: [/Book/Pages/Items, /Book/Pages/Sources, /Book/Pages/Chests, /Book/Pages/Currencies,
                            /Book/Pages/Rooms]
        m_ButtonEnabledImages: [/Book/Tabs/Off0, /Book/Tabs/Off1, /Book/Tabs/Off2, /Book/Tabs/Off3, /Book/Tabs/Off4]
        m_ButtonDisabledImages: [/Book/Tabs/On0, /Book/Tabs/On1, /Book/Tabs/On2, /Book/Tabs/On3, /Book/Tabs/On4]
        m_ComingSoonRoomPanel: /Book/Pages/Rooms/ComingSoon
        m_CatalogueCanvas: /Book/Pages
- {name: Popup, blueprint: shell/popup}
- name: Book
  components: [Canvas, GraphicRaycaster]
  children:
    - name: Tabs
      children:
        - {name: On$i, repeat: 5, components: [Image: {enabled: false}]}
        - {name: Off$i, repeat: 5, components: [Image]}
    - name: Pages
      rect: {anchor: fill}
      components: [Canvas]
      children:
        - {name: Items, rect: {anchor: fill}, components: [VerticalLayoutGroup: {controlChildWidth: true, controlChildHeight: true}]}
        - {name: Sources, active: false, rect: {anchor: fill}}
        - {name: Chests, active: false, rect: {anchor: fill}}
        - {name: Currencies, active: false, rect: {anchor: fill}}
        - name: Rooms
          active: false
          rect: {anchor: fill}
          children: [{name: ComingSoon}]
)";

    /// The board, then the catalogue, which builds its rows when it starts. `onBoard` runs before the catalogue is
    /// there to hear it.
    void Launch(const std::function<void()>& onBoard = {}) {
        // Gives eight slots, numbered 0 to 7; AnnounceBoard counts on that number. The board has
        // to stand before onBoard can place anything on it.
        AddBoard(4, 2);
        if (onBoard) onBoard();
        AddScene(kScene, "Catalogue");
        Step();
        // These listeners join after the first step, so the two records hold only what is sent
        // once the catalogue is up.
        Listen<ShowInfoEvent>([this](ShowInfoEvent& evt) { m_Infos.push_back(evt.itemTemplate->id); });
        Listen<CataloguePanelSwitchEvent>([this](CataloguePanelSwitchEvent&) { ++m_Switches; });
    }

    /// What the board announces once it has restored its slots.
    void AnnounceBoard() {
        // Slots go into the event in ascending order, and the discovery order follows from it, not
        // from the order in which the items were placed.
        std::vector<Ref<BoardManagement::BoardSlot>> slots;
        slots.reserve(8);
        for (int i = 0; i < 8; ++i) slots.push_back(Slot(i));
        BoardManagement::BoardInitializedEvent::Get(slots).SendGlobal(Channel::kBoard);
        Step();
    }

    /// An item that arrives on the board under a box, or locked.
    template <class Cover>
    static std::shared_ptr<BoardManagement::ItemInstance> PlaceCovered(std::string_view name, int slot) {
        // The cover goes onto the prototype before the item is created. Added afterwards, it would
        // come too late: the creation would already have been heard as that of an uncovered item.
        const auto prototype = BoardManagement::ItemManager::InstantiateFromTemplate(Template(name));
        prototype->AddComponent<Cover>();
        return BoardManagement::ItemManager::CreateItem(Slot(slot), prototype);
    }

    // Dereferences the instance, so it may be called only after Launch.
    static Catalogue& Book() { return *Catalogue::Instance(); }
    static SerializationContext& Store() { return SerializationContext::Default(); }

    /// The discovery list as stored.
    static std::vector<int> Stored() {
        // Reads as many entries as the count says and puts -1 for a missing one, so a hole in the
        // list shows up in a comparison. A negative count is raised to 0 before reserve, since as
        // a size_t it would become an enormous number.
        std::vector<int> ids;
        const int count = Store().GetInt("unlocked_item_count", 0);
        ids.reserve(static_cast<size_t>(std::max(count, 0)));
        for (int i = 0; i < count; ++i) ids.push_back(Store().GetInt(fmt::format("unlocked_{}", i), -1));
        return ids;
    }

    /// The template ids of the boxes on a tab page, in their order, each with its number.
    static std::vector<std::string> Page(std::string_view name) {
        // Inactive nodes are included because every page but the first is switched off at launch.
        // An entry such as "Item503 3" is the box's node name followed by its level.
        std::vector<std::string> boxes;
        for (const Ref<CatalogueItemUI>& box :
             Node(fmt::format("Book/Pages/{}", name)).GetComponentsInChildren<CatalogueItemUI>(Inactive::Include)) {
            boxes.push_back(fmt::format("{} {}", box->Node().Name(), Number(*box)));
        }
        return boxes;
    }

    // Finds the label by its path in the copied item_box blueprint.
    static std::string Number(const CatalogueItemUI& box) {
        return std::string(box.Node().Find("Level/Number")->GetComponent<Text>()->GetText());
    }

    static CataloguePopup& Info() { return *Book().PopUpPanel()->GetComponent<CataloguePopup>(); }

    /// The boxes of a popup row that are shown: number, then "*" for the highlighted one and "?" for a hidden look.
    static std::vector<std::string> Row(size_t row) {
        // Tests each box's own active flag, not its row's. A hidden row therefore gives an empty
        // list only if its boxes have been switched off too.
        std::vector<std::string> shown;
        for (const Ref<SceneNode>& node : Info().Boxes(row)) {
            if (!node->ActiveSelf()) continue;
            const CatalogueItemUI& box = *node->GetComponent<CatalogueItemUI>();
            shown.push_back(Number(box) + (box.IsHighlighted() ? "*" : "") + (box.IsDiscovered() ? "" : "?"));
        }
        return shown;
    }

    // Template ids in the order in which information was asked for, one entry per event, so a
    // request sent twice would show.
    std::vector<int> m_Infos;
    int m_Switches = 0;
};

TEST_F(CatalogueTest, SortsEveryListedChainIntoTheTabOfItsTopLevel) {
    Launch();
    EXPECT_TRUE(Book().IsReady());
    // Cake comes before Tea by file name, and 571 is missing between 501 and 503. The pages hold
    // 5, 2, 1 and 1 boxes, which is the listed count of 9.
    EXPECT_THAT(Page("Items"), ElementsAre("Item501 1", "Item503 3", "Item101 1", "Item102 2", "Item103 3"));
    EXPECT_THAT(Page("Sources"), ElementsAre("Item301 1", "Item302 2"));
    EXPECT_THAT(Page("Chests"), ElementsAre("Item401 1"));
    EXPECT_THAT(Page("Currencies"), ElementsAre("Item3001 1"));
    // The gift chain, the empty chain and template 571 are left out.
    EXPECT_EQ(Book().ListedCount(), 9);
    // 201 is the first level of the skipped Gift chain; asking for an id that is not listed gives
    // an empty result.
    EXPECT_FALSE(Book().ItemBox(201));
    EXPECT_FALSE(Book().ItemBox(571));

    // Each chain sits in a holder of its own, whose first text is the chain's visible name in
    // capitals.
    const SceneNode& holder = Node("Book/Pages/Sources").Child(0);
    EXPECT_EQ(holder.Name(), "PanelHolder");
    EXPECT_EQ(holder.GetComponentInChildren<Text>(Inactive::Include)->GetText(), "COFFEE MACHINE");
    // Capitals do not stop at the letters of English.
    EXPECT_EQ(Node("Book/Pages/Items").Child(0).GetComponentInChildren<Text>(Inactive::Include)->GetText(),
              "CRÈME BRÛLÉE");
    // No item has been placed and nothing is stored, so not one box may look found.
    for (const char* page : {"Items", "Sources", "Chests", "Currencies"}) {
        for (const Ref<CatalogueItemUI>& box :
             Node(fmt::format("Book/Pages/{}", page)).GetComponentsInChildren<CatalogueItemUI>(Inactive::Include)) {
            EXPECT_FALSE(box->IsDiscovered()) << box->Node().Name();
        }
    }
}

TEST_F(CatalogueTest, AFaultInTheContentKeepsWhatWasBuiltAndTheDiscoveries) {
    // Unlike Tea and Gift, this chain is written without the icon component. Its file sorts last,
    // so the fault strikes after the nine boxes of the other chains are built; an earlier name
    // would leave fewer.
    WriteContent("data/Items/Zest.yaml", BoardManagement::ChainYaml("Zest", 8, 2));
    Launch();
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "Couldn't set catalogue! ---> out_of_range"), 1);
    EXPECT_TRUE(Book().IsReady());
    EXPECT_EQ(Book().ListedCount(), 9);
    EXPECT_TRUE(Get<Canvas>("Book/Pages").Enabled());
    // Discovery has to go on working after the fault, down to the store.
    Place("Tea1", 0);
    EXPECT_THAT(Stored(), ElementsAre(101));
}

TEST_F(CatalogueTest, ANewInstallDiscoversWhatStandsUncoveredOnTheBoardInSlotOrder) {
    // All four items are created before the catalogue exists, so their creation goes unheard. Only
    // the announcement can bring them in.
    Launch([] {
        Place("Tea2", 5);
        PlaceCovered<BoardManagement::Hidden>("Tea3", 1);
        PlaceCovered<BoardManagement::Locked>("Machine2", 2);
        Place("Tea1", 3);
    });
    EXPECT_THAT(Stored(), IsEmpty());
    AnnounceBoard();
    // Tea1 in slot 3 comes before Tea2 in slot 5, though it was placed later. Tea3 and Machine2
    // are left out for their covers.
    EXPECT_THAT(Stored(), ElementsAre(101, 102));
    EXPECT_TRUE(Book().ItemBox(101)->IsDiscovered());
    EXPECT_FALSE(Book().ItemBox(103)->IsDiscovered());
    EXPECT_FALSE(Book().ItemBox(302)->IsDiscovered());

    // Once the list has entries, the board's announcements add nothing.
    Slot(1)->GetItem()->RemoveComponent<BoardManagement::Hidden>();
    // Tea3 now stands uncovered in slot 1, so a scan that still added items would store 103 here.
    AnnounceBoard();
    EXPECT_THAT(Stored(), ElementsAre(101, 102));
}

TEST_F(CatalogueTest, DiscoversEachItemOnceAsItIsCreatedUncoveredOrEarned) {
    Launch();
    Place("Tea2", 0);
    Place("Tea2", 1);
    PlaceCovered<BoardManagement::Hidden>("Tea1", 2);
    const auto locked = PlaceCovered<BoardManagement::Locked>("Tea3", 3);
    Place("Gift1", 4);
    // Of five items only the first Tea2 counts: the second is a duplicate, Tea1 is hidden, Tea3 is
    // locked, and Gift1 belongs to a chain that is not listed.
    EXPECT_THAT(Stored(), ElementsAre(102));

    // A reward counts however it is covered.
    BoardManagement::EarnItemRewardEvent::Get(locked).SendGlobal();
    // The reward is the same locked Tea3 that was passed over at its creation; its id goes to the
    // end of the list.
    EXPECT_THAT(Stored(), ElementsAre(102, 103));
    EXPECT_TRUE(Book().ItemBox(103)->IsDiscovered());
    EXPECT_FALSE(Book().ItemBox(101)->IsDiscovered());
}

TEST_F(CatalogueTest, KeepsTheHighestLevelFoundOfASourceChainOnly) {
    Launch();
    const auto machines = Resources::Load<BoardManagement::ItemChain>("Items/Machine/Chain");
    const auto teas = Resources::Load<BoardManagement::ItemChain>("Items/Tea/Chain");
    Place("Machine2", 0);
    EXPECT_EQ(AssetManagement::MaxUnlockedLevel(machines), 2);
    // A level 1 item found after level 2 must not lower the stored maximum.
    Place("Machine1", 1);
    EXPECT_EQ(AssetManagement::MaxUnlockedLevel(machines), 2);
    Place("Tea3", 2);
    // Tea has no source at any level. The key itself is checked, so even a stored zero would fail.
    EXPECT_FALSE(Store().Contains(AssetManagement::MaxUnlockedLevelKey(teas)));
}

TEST_F(CatalogueTest, RestoresTheStoredListAndPassesOverWhatTheContentDoesNotAllow) {
    // Values are strings so that a case can store what is no number.
    struct Case {
        std::string name;
        std::vector<std::pair<std::string, std::string>> stored;
        std::vector<int> discovered;
    };
    // The expected ids are in ascending order, as the loop below collects them: a stored 302, 101
    // is expected as 101, 302. A missing entry ends the list, so 102 behind the gap is not
    // restored. An entry that is present but unusable, like 999, 201 or "x", is only passed over,
    // and 103 after it still counts.
    const std::vector<Case> cases = {
        {"in order", {{"unlocked_item_count", "2"}, {"unlocked_0", "302"}, {"unlocked_1", "101"}}, {101, 302}},
        {"stops at a gap", {{"unlocked_item_count", "3"}, {"unlocked_0", "101"}, {"unlocked_2", "102"}}, {101}},
        {"unknown and skipped ids",
         {{"unlocked_item_count", "4"},
          {"unlocked_0", "999"},
          {"unlocked_1", "201"},
          {"unlocked_2", "x"},
          {"unlocked_3", "103"}},
         {103}},
        // A damaged count loses nothing: the entries count themselves.
        {"a count below zero", {{"unlocked_item_count", "-3"}, {"unlocked_0", "101"}}, {101}},
        {"a count that is no number", {{"unlocked_item_count", "many"}, {"unlocked_0", "101"}}, {101}},
        {"a count too small", {{"unlocked_item_count", "1"}, {"unlocked_0", "101"}, {"unlocked_1", "102"}}, {101, 102}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case needs a store without the keys of the one before: unlocked_1 left from the
        // first case would close the gap in the second. The values are then stored before Launch,
        // because the catalogue restores the list as it starts.
        Relaunch();
        for (const auto& [key, value] : test.stored) Store().SetString(key, value);
        Launch();
        std::vector<int> discovered;
        // These are all nine listed ids, so a box that is wrongly found fails the comparison as
        // well.
        for (const int id : {101, 102, 103, 301, 302, 401, 501, 503, 3001}) {
            if (Book().ItemBox(id)->IsDiscovered()) discovered.push_back(id);
            EXPECT_EQ(Book().IsUnlocked(id), Book().ItemBox(id)->IsDiscovered());
        }
        EXPECT_EQ(discovered, test.discovered);
    }
}

TEST_F(CatalogueTest, ADiscoveryAfterAStoredListGoesOnAtItsEnd) {
    // 999 names no template but keeps its place. Tea1 is already stored, and Tea2 has to go to
    // index 2; counting only the known entries would give index 1 and overwrite 101.
    Store().SetString("unlocked_item_count", "2");
    Store().SetString("unlocked_0", "999");
    Store().SetString("unlocked_1", "101");
    Launch();
    Place("Tea1", 0);
    Place("Tea2", 1);
    EXPECT_THAT(Stored(), ElementsAre(999, 101, 102));
}

TEST_F(CatalogueTest, SwitchingTabsShowsOnlyTheChosenPageAndSwapsTheButtonLooks) {
    Launch();
    const auto on = [](int tab) { return Get<Image>(fmt::format("Book/Tabs/On{}", tab)).Enabled(); };
    const auto off = [](int tab) { return Get<Image>(fmt::format("Book/Tabs/Off{}", tab)).Enabled(); };
    // Tab 0 is already open, so this must neither send an event nor restart the opening animation,
    // which would set the scale to 0.
    Book().SwitchPanel(0);
    EXPECT_EQ(m_Switches, 0);
    EXPECT_EQ(Node("Book/Pages/Items").GetTransform().LocalScale(), Vec3(1));

    Book().SwitchPanel(3);
    EXPECT_EQ(m_Switches, 1);
    EXPECT_EQ(Book().CurrentPanelIndex(), 3);
    // The chosen tab shows its On image and hides its Off image; the tab that was left does the
    // reverse.
    EXPECT_TRUE(on(3) && !off(3));
    EXPECT_TRUE(!on(0) && off(0));
    for (const char* page : {"Items", "Sources", "Chests", "Rooms"})
        EXPECT_FALSE(Node(fmt::format("Book/Pages/{}", page)).ActiveSelf());
    const Transform& page = Node("Book/Pages/Currencies").GetTransform();
    EXPECT_TRUE(page.Node().ActiveSelf());
    // The page is active at once but starts from scale 0 and has reached full size after 0.6
    // seconds.
    EXPECT_EQ(page.LocalScale(), Vec3(0));
    Play(0.6);
    EXPECT_EQ(page.LocalScale(), Vec3(1));

    Book().SwitchPanel(3);
    EXPECT_EQ(m_Switches, 1);
}

TEST_F(CatalogueTest, TheInformationOfASourceShowsItsChainAndWhatItCreates) {
    Launch();
    Place("Tea1", 0);
    // The event alone opens the popup; no box has to be tapped.
    ShowInfoEvent::Get(Template("Machine2")).SendGlobal();
    Step();
    EXPECT_TRUE(OrrinTemplateProjects::UI::Popup::IsShowing());
    EXPECT_EQ(Info().Title()->GetText(), "COFFEE MACHINE");
    // The item asked about is highlighted and shown openly although Machine2 has not been found.
    // Machine1 beside it keeps the hidden look.
    EXPECT_THAT(Row(0), ElementsAre("1?", "2*"));
    EXPECT_EQ(Info().SplitText()->GetText(), "CREATES");
    EXPECT_TRUE(Info().SplitImage()->Enabled());
    // What a source creates follows the discoveries: Tea1 was placed, Tea2 was not.
    EXPECT_THAT(Row(1), ElementsAre("1", "2?"));
}

TEST_F(CatalogueTest, TheInformationOfAnItemNamesItsMakerUnlessThatIsAChest) {
    Launch();
    ShowInfoEvent::Get(Template("Tea2")).SendGlobal();
    EXPECT_EQ(Info().Title()->GetText(), "TEA");
    EXPECT_THAT(Row(0), ElementsAre("1?", "2*", "3?"));
    EXPECT_EQ(Info().SplitText()->GetText(), "CREATED BY");
    // The row holds one box numbered 1, although Machine2, the item that makes Tea2, has level 2.
    // The number here is therefore not the maker's level.
    EXPECT_THAT(Row(1), ElementsAre("1?"));

    // Made by a chest; made by nothing.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {{"Cake1", {"1*", "2?", "3?"}},
                                                                                 {"Machine1", {"1*", "2?"}}};
    // The popup still holds the second row from Tea2, so each case also proves that old content is
    // put away. Cake1 lists three levels: the popup keeps level 2, whose id 571 has no box on the
    // page.
    for (const auto& [name, chain] : cases) {
        SCOPED_TRACE(name);
        ShowInfoEvent::Get(Template(name)).SendGlobal();
        EXPECT_EQ(Row(0), chain);
        EXPECT_FALSE(Info().SecondRow()->ActiveSelf());
        EXPECT_FALSE(Info().SplitImage()->Enabled());
        // The text between the rows is expected to be four spaces, not an empty string.
        EXPECT_EQ(Info().SplitText()->GetText(), "    ");
        EXPECT_THAT(Row(1), IsEmpty());
    }
}

TEST_F(CatalogueTest, ATapOnAFoundItemAsksOnceForItsInformation) {
    Launch();
    Place("Tea2", 0);
    Step();
    Tap(Book().ItemBox(102)->Node());
    // Tea1 has not been found, so this tap must ask for nothing.
    Tap(Book().ItemBox(101)->Node());
    EXPECT_THAT(m_Infos, ElementsAre(102));
}

/// The rooms tab, over preview files of their own sizes so that each picture can be told by its size.
class RoomEntriesTest : public CatalogueTest {
protected:
    // The height is twice the width, and only the width is compared later. To be picked up as a
    // finished room's photograph, the file has to be written before Launch.
    static void WritePreview(int room, int width) {
        std::filesystem::create_directories(Rooms::RoomPreviewSaver::PreviewPath(room).parent_path());
        ReplaceFile(Rooms::RoomPreviewSaver::PreviewPath(room),
                    EncodeJpeg(Bitmap::Filled(width, 2 * width, Bitmap::Format::Rgb, Color::White()), 75));
    }

    // Makes a sprite in memory with no file behind it, for the events that carry a picture.
    static Ref<Sprite> Picture(int width) {
        return &Resources::Create<Sprite>(
            Resources::Create<Texture>(Bitmap::Filled(width, 2 * width, Bitmap::Format::Rgb, Color::White())));
    }

    /// Each entry's name, look and the width of its picture.
    static std::vector<std::string> Entries() {
        // Loading is asked first, so an entry that is both loading and locked reads "loading". A
        // missing picture gives the width 0.
        std::vector<std::string> entries;
        for (const Ref<RoomCataloguePanelUI>& entry : Book().RoomEntries()) {
            const std::string look = entry->IsLoading() ? "loading" : entry->IsLocked() ? "locked" : "open";
            const Ref<Sprite> picture = entry->PanelImage()->GetSprite();
            entries.push_back(fmt::format("{} {} {}", entry->PanelName()->GetText(), look,
                                          picture ? static_cast<int>(picture->Size().x) : 0));
        }
        return entries;
    }
};

TEST_F(RoomEntriesTest, FinishedRoomsShowTheirPhotographsAndTheCurrentOneItsLatestCapture) {
    Store().SetInt("room_count", 3);
    Store().SetInt("current_room_index", 2);
    WritePreview(0, 20);
    WritePreview(1, 30);
    Launch();
    // Rooms 0 and 1 lie before the current index 2 and take their files, 20 and 30 wide. The
    // current room has no file yet and stays loading.
    EXPECT_THAT(Entries(), ElementsAre("ROOM 1 open 20", "ROOM 2 open 30", "ROOM 3 loading 0"));
    EXPECT_EQ(Node("Book/Pages/Rooms").Child(3).Name(), "ComingSoon");

    // Only an entry still without a picture takes the room's own.
    Rooms::RoomLoadedEvent::Get(0, Picture(40)).SendGlobal();
    // Room 2 has no picture and takes the one 50 wide, while room 0 keeps its 20 and ignores the
    // 40.
    Rooms::RoomLoadedEvent::Get(2, Picture(50)).SendGlobal();
    EXPECT_THAT(Entries(), ElementsAre("ROOM 1 open 20", "ROOM 2 open 30", "ROOM 3 open 50"));

    const Ref<Sprite> capture = Picture(60);
    // The event names no room, so the capture goes to the current one and replaces the 50 by 60.
    Rooms::RoomPreviewSaveEvent::Get(capture->GetTexture()).SendGlobal();
    EXPECT_THAT(Entries(), ElementsAre("ROOM 1 open 20", "ROOM 2 open 30", "ROOM 3 open 60"));

    // Finishing the room freezes a copy of the photograph that it was finished with.
    auto& finished = Resources::Create<Texture>(Bitmap::Filled(70, 140, Bitmap::Format::Rgb, Color::White()));
    // The event also carries an answer back: this listener writes the photograph into it, and the
    // entry takes it from there.
    Listen<Rooms::RoomCompletedEvent>([&finished](auto& evt) { evt.completedTexture2D = &finished; });
    Rooms::RoomCompletedEvent::Get(false, 2).SendGlobal();
    const Ref<Sprite> frozen = Book().RoomEntries()[2]->PanelImage()->GetSprite();
    // The entry's sprite refers to the very texture that the listener supplied.
    EXPECT_EQ(frozen->GetTexture(), Ref<Texture>(&finished));
    EXPECT_THAT(Entries(), ElementsAre("ROOM 1 open 20", "ROOM 2 open 30", "ROOM 3 open 70"));
}

TEST_F(RoomEntriesTest, RoomsNotReachedWaitForTheirPictureAndOpenAsTheRoomBeforeIsFinished) {
    // Room 0 counts as finished but has no preview file, which is logged as an error while its
    // entry waits like the rest. No room_count is stored here, and five entries are expected.
    Store().SetInt("current_room_index", 1);
    Launch();
    EXPECT_EQ(m_Log.Take(LogLevel::Error, "Couldn't found finished room 0 preview"), 1);
    m_Log.Take(LogLevel::Exception, "Couldn't found room preview save for room 0");
    EXPECT_THAT(Entries(), ElementsAre("ROOM 1 loading 0", "ROOM 2 loading 0", "ROOM 3 loading 0", "ROOM 4 loading 0",
                                       "ROOM 5 loading 0"));
    EXPECT_EQ(Node("Book/Pages/Rooms").Child(5).Name(), "ComingSoon");

    // The pictures are 10, 11 and 12 wide. Rooms 0 and 1 open with theirs; room 2 lies beyond the
    // current index 1 and gets its picture but stays locked.
    for (int room = 0; room < 3; ++room) Rooms::RoomLoadedEvent::Get(room, Picture(10 + room)).SendGlobal();
    EXPECT_THAT(Entries(), ElementsAre("ROOM 1 open 10", "ROOM 2 open 11", "ROOM 3 locked 12", "ROOM 4 loading 0",
                                       "ROOM 5 loading 0"));
    // Finishing room 1 unlocks room 2 with the picture it already has. Rooms 3 and 4 never
    // received one and stay loading.
    Rooms::RoomCompletedEvent::Get(true, 1).SendGlobal();
    EXPECT_THAT(Entries(), ElementsAre("ROOM 1 open 10", "ROOM 2 open 11", "ROOM 3 open 12", "ROOM 4 loading 0",
                                       "ROOM 5 loading 0"));
}

}  // namespace
}  // namespace Catalogue
