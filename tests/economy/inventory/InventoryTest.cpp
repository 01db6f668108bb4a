/*
 * Drives the storeroom through taps, drags and events in a full set of scenes, and checks what the
 * player sees, what is saved and which events get through. Launch builds the scenes, answers
 * spending requests from a test purse and waits until the saved items are read, so a test that
 * wants a particular save must write it before calling Launch. Board and storeroom use the same
 * kinds of slots and items but talk on separate event channels. An item enters the storeroom by a
 * drop on the button, and returns by a second tap on its cell.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "board/BoardTest.h"
#include "board/components/Locked.h"
#include "board/core/BoardDragManager.h"
#include "board/core/BoardSelectionManager.h"
#include "board/sources/RechargeableSource.h"
#include "economy/EconomyTypes.h"
#include "economy/inventory/InventoryGateway.h"
#include "economy/inventory/InventoryManager.h"
#include "events/accessors/Level.h"
#include "events/records/EconomyEvents.h"
#include "events/records/SceneEvents.h"
#include "events/saving/SerializationContext.h"
#include "shell/navigation/GameScenes.h"
#include "shell/navigation/SceneTransitionManager.h"
#include "shell/time/TimeManager.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/tutorial/TutorialOverlay.h"

namespace OrrinTemplateProjects::Inventory {
namespace {

using BoardManagement::ItemManager;
using LevelProgression::Level;
using SceneManagement::SceneId;
using SceneManagement::SceneTransitionManager;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes whether its item went with its parting effects or without them.
struct Parting final : BoardManagement::ItemComponent {
    std::string_view GetTypeName() const override { return "Tests.Parting, GameLogic"; }
    // Counts only when it comes before Dispose, which reads the flag at that moment and notes the
    // outcome.
    void DisableDestroyActions() override { disabled = true; }
    void Dispose() override { Partings().emplace_back(disabled ? "quietly" : "with effects"); }
    // Static, so the notes outlive the component that wrote them. The fixture's constructor clears
    // them, or one test would see the partings of another.
    static std::vector<std::string>& Partings() {
        static std::vector<std::string> partings;
        return partings;
    }
    bool disabled = false;
};

/// A main board of three slots in a row, a storeroom of four cells above it, and the storeroom's button off to the
/// side, among the game's scenes with the board shown. The player has `m_Diamonds` to pay for cells with.
class InventoryTest : public BoardManagement::BoardTest {
protected:
    // The template id of Kiosk1, from chain 2, as 101 is that of Tea1 from chain 1. It has to
    // change along with the chain number given in the constructor.
    static constexpr int kKioskRecord = 201;

    InventoryTest()
        : BoardTest([](TypeRegistry& types) {
              ResourceManagement::RegisterEconomyTypes(types);
              types.Add<Parting>();
          }) {
        // The teas are plain items, while the kiosk is a source with a spawn count of its own,
        // which shows whether a move keeps an item's state.
        WriteContent("data/Items/Tea.yaml", BoardManagement::ChainYaml("Tea", 1, 3));
        WriteContent("data/Items/Kiosk.yaml",
                     BoardManagement::ChainYaml("Kiosk", 2, 1, ", RechargeableSource: {items: [Items/Tea/Tea1]}"));
        WriteContent("data/Spotlight.yaml", "Material: {}");
        WriteContent("data/Ping.yaml", Testing::GameScenes::kPingSkeleton);
        WriteContent("blueprints/button.yaml", Testing::GameScenes::kButton);
        Parting::Partings().clear();
    }

    /// The storeroom starts with whatever the save holds by then.
    void Launch() {
        SerializationContext::Default().SetBool("source_tutorial_shown", true);
        TimeManagement::TimeManager::CreateSingletonInstance();
        // The gate has a canvas of its own, outside the one listed in the board's SceneController,
        // so the button can still be reached on other screens; a later test drags onto it from the
        // Room scene.
        AddBoard(3, 1, R"(
- name: Managers
  components: [BoardDragManager, BoardSelectionManager]
- name: Content
  rect: {anchor: fill}
  components:
    - Canvas
    - BoardContentManager: {m_ContentRoot: ./Root, m_GraphicLayerTemplate: ./Template}
  children:
    - {name: Root, rect: {anchor: fill}}
    - {name: Template, active: false, components: [Image, GraphicLayer]}
- name: Gate
  components: [Canvas: {sortingOrder: 5}, GraphicRaycaster]
  children:
    - name: Gateway
      rect: {anchor: bottom-left, position: [800, 500], size: 100}
      components: [Image, InventoryGateway: {m_InventorySprites: [icons/unknown, icons/cup]}]
- name: Board
  components: [Canvas, CanvasGroup, SceneController: {m_CanvasGroups: [.], m_Canvases: [.]}]
)");
        // Channel 2 is the storeroom's: the grid, selection, saving and content managers here all
        // name it, which keeps them apart from those of the main board. The grid is 2 x 1 although
        // four slots follow, because a new player has two open cells; the manager finds the whole
        // row through m_Slots.
        std::string yaml = R"(
- name: Inventory
  components: [Canvas, CanvasGroup, SceneController: {m_CanvasGroups: [.], m_Canvases: [.]}]
- name: Store
  components: [Canvas: {sortingOrder: 2}, GraphicRaycaster]
  children:
    - name: Cells
      components:
        - BoardGridManager: {m_Width: 2, m_Height: 1, m_EventChannel: 2}
        - BoardSelectionManager: {m_EventChannel: 2}
        - BoardSerializationManager: {m_Prefix: inventory, m_AutoSave: true, m_EventChannel: 2}
        - InventoryManager:
            m_GridManager: .
            m_Serialization: .
            m_Button: /Store/Unlock
            m_RwButtonIcons: /Store/Unlock/Icons
            m_RwButtonMainText: /Store/Unlock/Main
            m_RwButtonCompletedText: /Store/Completed
            m_PriceText: /Store/Unlock/Price
            m_Slots: ./Slots/*
            m_LockedImages: ./Locks/*
      children:
        - name: Slots
          children:
)";
        for (int cell = 0; cell < 4; ++cell) {
            // The cells stand side by side at x = 400, 500, 600 and 700, each 100 wide, so
            // neighbours touch without overlapping. Doubled braces come out of the formatter as
            // single ones.
            yaml += fmt::format(R"(
            - name: Slot{0}
              rect: {{anchor: bottom-left, position: [{1}, 1000], size: 100}}
              components: [Image, BoardSlot: {{m_Raycaster: .}}]
)",
                                cell, 400 + cell * 100);
        }
        // The veils and the button's texts take no raycasts, or they could catch the taps meant
        // for the cell or the button beneath them.
        yaml += R"(
        - name: Locks
          children: [{name: Lock$i, repeat: 4, components: [Image: {raycastTarget: false}]}]
    - name: Unlock
      rect: {anchor: bottom-left, position: [400, 1200], size: [200, 100]}
      components: [Image, Button]
      children:
        - {name: Icons}
        - {name: Main, components: [Text: {raycastTarget: false}]}
        - {name: Price, components: [Text: {raycastTarget: false}]}
    - {name: Completed, active: false, components: [Text]}
    - name: Content
      rect: {anchor: fill}
      components:
        - BoardContentManager: {m_EventChannel: 2, m_ContentRoot: ./Root, m_GraphicLayerTemplate: ./Template}
      children:
        - {name: Root, rect: {anchor: fill}}
        - {name: Template, active: false, components: [Image, GraphicLayer]}
)";
        AddScene(yaml, "Inventory");
        AddScene(Testing::kTutorialOverlay, "Shared");
        AddScene(Testing::GameScenes::kShared, "Shared");
        for (const char* name : {"Catalogue", "Room", "Shop"}) AddScene(Testing::GameScenes::Scene(name), name);
        // Stands in for the player's purse. A request is noted before it is judged, so refused
        // ones appear in m_Spent too, and a refusal leaves the result as it was. Energy is granted
        // without limit and takes no diamonds.
        Listen<ResourceManagement::SpendResourceEvent>([this](auto& evt) {
            m_Spent.push_back(fmt::format("{} {}", evt.amount, evt.context));
            if (evt.type == ResourceManagement::ResourceType::Energy) {
                evt.result = EventResult::Success;
                return;
            }
            if (evt.type != ResourceManagement::ResourceType::Diamond || evt.amount > m_Diamonds) return;
            m_Diamonds -= evt.amount;
            evt.result = EventResult::Success;
        });
        // The scenes were added by hand, so the test itself reports that they are all loaded,
        // after a few frames for their objects to start.
        Step(3);
        SceneTransitionManager::Instance()->OnAllScenesLoaded();
        // The storeroom's saved items are read by then.
        Step(BoardManagement::BoardSerializationManager::kFramesUntilLoaded + 1);
    }

    static InventoryManager& Manager() { return Get<InventoryManager>("Store/Cells"); }
    static BoardGridManager& Store() { return Get<BoardGridManager>("Store/Cells"); }
    static std::string CellPath(int cell) { return fmt::format("Store/Cells/Slots/Slot{}", cell); }
    // Goes by path, so it also finds locked cells, which Store().GetSlots() leaves out until they
    // are bought.
    static Ref<BoardSlot> Cell(int cell) { return Get<BoardSlot>(CellPath(cell)); }
    static std::string InCell(int cell) {
        const auto item = Cell(cell)->GetItem();
        // An empty cell reads ".", the same mark that At gives for an empty board slot.
        return item ? std::string(item->Template()->visibleName) : std::string(".");
    }
    static std::string SlotPath(int slot) { return fmt::format("Screen/Board/Slot{}", slot); }

    /// "x" for each cell under a veil, "o" for each open one.
    static std::string Veils() {
        std::string veils;
        for (int cell = 0; cell < 4; ++cell)
            veils += Get<Image>(fmt::format("Store/Cells/Locks/Lock{}", cell)).Enabled() ? "x" : "o";
        return veils;
    }
    static std::string Price() { return Get<Text>("Store/Unlock/Price").GetText(); }

    // Builds a saved item as JSON text. The components go in as they are and must already be
    // separated by commas; with none given the list is empty, which is enough for a plain tea.
    static std::string Record(int templateId, std::string_view components = {}) {
        return fmt::format(R"({{"m_TemplateId":{},"m_InstanceComponents":[{}]}})", templateId, components);
    }
    /// A kiosk with this many spawns left.
    static std::string Kiosk(int remaining) {
        // The inner text is formatted first, so its braces are already single when Record inserts
        // it as an argument, and they are not unescaped a second time.
        return Record(kKioskRecord,
                      fmt::format(R"({{"$type":"BoardManagement.Components.ChainMember, GameLogic"}},)"
                                  R"({{"$type":"BoardManagement.Components.Draggable, GameLogic"}},)"
                                  R"({{"$type":"BoardManagement.Components.RechargeableSource, GameLogic",)"
                                  R"("spawnCountRemaining":{}}})",
                                  remaining));
    }
    // Only for an item that has a rechargeable source, since the component is dereferenced
    // unchecked. The tests assert that the kiosk is in place before they call this.
    static int RemainingOf(const std::shared_ptr<BoardManagement::ItemInstance>& item) {
        return item->GetComponent<BoardManagement::RechargeableSource>()->spawnCountRemaining;
    }

    // Place names a template; this takes a record, so the item can arrive with a state of its own,
    // such as 7 spawns left.
    static void Load(std::string_view record, int slot) {
        ItemManager::CreateItemJson(
            Slot(slot), JsonSerialization::Deserialize<std::shared_ptr<BoardManagement::ItemInstance>>(record));
    }

    // The component joins this one instance before it is placed. Teas made in other ways leave no
    // note when they go.
    static void PlaceWithParting(std::string_view name, int slot) {
        const auto prototype = BoardManagement::ItemManager::InstantiateFromTemplate(Template(name));
        prototype->AddComponent<Parting>();
        BoardManagement::ItemManager::CreateItem(Slot(slot), prototype);
    }

    static std::string HintText() { return Get<Text>("Overlay/Bubble").GetText(); }
    static SceneId Shown() { return SceneTransitionManager::Instance()->CurrentSceneId(); }

    // To be set before a purchase. A granted request is taken from it, so 10 diamonds pay for the
    // cell at 10 and leave 0.
    int m_Diamonds = 0;
    // Amount and context of the requests in the order they came, such as "10 inventory".
    std::vector<std::string> m_Spent;
};

TEST_F(InventoryTest, ANewPlayerHasTwoOpenCellsAndEachNextCellCostsMoreThanTheLast) {
    Launch();
    EXPECT_EQ(Manager().UnlockedSlotCount(), 2);
    EXPECT_EQ(Veils(), "ooxx");
    EXPECT_EQ(Price(), "10");
    ASSERT_EQ(Store().GetSlots().size(), 2U);
    // One open cell and one locked: a cell has its channel and index before it is bought.
    for (const int cell : {1, 3}) {
        EXPECT_EQ(Cell(cell)->EventChannel(), Channel::kInventory) << cell;
        EXPECT_EQ(Cell(cell)->GetIndex(), cell);
    }
    EXPECT_EQ(Store().Width(), 2);

    // The argument is the number of cells already open. The price rises by 5, 10, 15, 20 and 25 in
    // turn, so with two open the next cell costs 10, as the button shows at launch. Prices go on
    // beyond the four cells of this storeroom.
    std::vector<int> costs;
    for (int unlocked = 1; unlocked <= 6; ++unlocked) costs.push_back(Manager().GetCost(unlocked));
    EXPECT_THAT(costs, ElementsAre(5, 10, 20, 35, 55, 80));
}

TEST_F(InventoryTest, ACellIsBoughtOnlyWithEnoughDiamondsAndTheLastOneRetiresTheButton) {
    Launch();
    // One diamond short of the price: the request is sent and refused, and no count is saved, not
    // even the 2 that the player has.
    m_Diamonds = 9;
    Tap("Store/Unlock");
    EXPECT_EQ(Manager().UnlockedSlotCount(), 2);
    EXPECT_FALSE(SerializationContext::Default().Contains(InventoryManager::kUnlockedSlotCountKey));

    m_Diamonds = 10;
    Tap("Store/Unlock");
    EXPECT_EQ(Manager().UnlockedSlotCount(), 3);
    EXPECT_EQ(SerializationContext::Default().GetInt(InventoryManager::kUnlockedSlotCountKey), 3);
    EXPECT_EQ(Veils(), "ooox");
    EXPECT_EQ(Price(), "20");
    EXPECT_EQ(Store().GetSlots().size(), 3U);
    EXPECT_TRUE(Node("Store/Unlock/Main").ActiveSelf());

    m_Diamonds = 20;
    Tap("Store/Unlock");
    EXPECT_EQ(Veils(), "oooo");
    EXPECT_FALSE(Node("Store/Unlock").ActiveSelf());
    EXPECT_FALSE(Node("Store/Unlock/Icons").ActiveSelf());
    EXPECT_FALSE(Node("Store/Unlock/Main").ActiveSelf());
    EXPECT_TRUE(Node("Store/Completed").ActiveSelf());
    // Called directly, since the hidden button can no longer be tapped. It must not ask for
    // payment: the three notes are the refused try and the two purchases.
    Manager().TryUnlockSlot();
    EXPECT_THAT(m_Spent, ElementsAre("10 inventory", "10 inventory", "20 inventory")) << "nothing left to buy";
}

/// A count in the save that the game never writes, and the cell whose saved item it would leave behind a lock.
struct StoredCount {
    const char* stored;
    // -1 stands for a save without an item.
    int savedCell;
    int open;
};

class InventoryStoredCountTest : public InventoryTest, public testing::WithParamInterface<StoredCount> {};

TEST_P(InventoryStoredCountTest, IsReadWithinTheCellsAndLeavesNoSavedItemLocked) {
    const StoredCount& count = GetParam();
    // Stored as text, so that a value that is no number can be tried too, and before Launch, by
    // whose end the count has been read.
    SerializationContext::Default().SetString(InventoryManager::kUnlockedSlotCountKey, count.stored);
    if (count.savedCell >= 0) {
        SerializationContext::Default().SetString(fmt::format("inventory_slot_{}", count.savedCell), Record(101));
    }
    Launch();
    EXPECT_EQ(Manager().UnlockedSlotCount(), count.open);
    EXPECT_EQ(Store().GetSlots().size(), static_cast<size_t>(count.open));
    if (count.savedCell >= 0) {
        EXPECT_EQ(InCell(count.savedCell), "Tea 1");
    }
    // When all four cells are open from the start, the completed text shows at once, without a
    // purchase.
    EXPECT_EQ(Node("Store/Completed").ActiveSelf(), count.open == 4);
}

// A count of 12 comes down to the 4 cells there are, while -3, "two" and 0 come up to the 2 that a
// player starts with. In the last case the tea saved in cell 3 opens all cells up to its own,
// although the count says 2.
INSTANTIATE_TEST_SUITE_P(Counts, InventoryStoredCountTest,
                         testing::Values(StoredCount{"3", -1, 3}, StoredCount{"12", -1, 4}, StoredCount{"-3", -1, 2},
                                         StoredCount{"two", -1, 2}, StoredCount{"0", 1, 2}, StoredCount{"2", 3, 4}));

TEST_F(InventoryTest, NothingButTakingBackHappensInTheStoreroom) {
    Launch();
    std::vector<std::string> heard;
    const auto hear = [&]<class Event>(const char* name) {
        // With so low a priority it hears only what no earlier listener has stopped. An empty list
        // therefore says more than a Canceled result: the event went no further.
        Listen<Event>([&heard, name](Event&) { heard.emplace_back(name); }, Priority::VeryLow, Channel::kInventory);
    };
    // Event appears only inside the lambda's body, so it cannot be deduced from the arguments and
    // the call operator has to be spelled out.
    hear.operator()<BoardManagement::SourceSpawnPermissionEvent>("spawn");
    hear.operator()<BoardManagement::CollectablePermissionEvent>("collect");
    hear.operator()<BoardManagement::MergeEvent>("merge");
    hear.operator()<BoardManagement::BeginDragEvent>("lift");
    hear.operator()<BoardManagement::EndDragEvent>("drop");

    using namespace BoardManagement;
    // Selected, as a source must be to spawn.
    Tap(CellPath(0));
    // The cells are still empty here, so these refusals do not depend on what lies in them.
    EXPECT_EQ(SourceSpawnPermissionEvent::Get(Cell(0)).SendGlobal(Channel::kInventory)->result, EventResult::Canceled);
    EXPECT_EQ(CollectablePermissionEvent::Get(Cell(0)).SendGlobal(Channel::kInventory)->result, EventResult::Canceled);
    EXPECT_EQ(MergeEvent::Get(Cell(0), Cell(1)).SendGlobal(Channel::kInventory)->result, EventResult::Canceled);
    EXPECT_EQ(EndDragEvent::Get(Cell(0)).SendGlobal(Channel::kInventory)->result, EventResult::Canceled);
    EXPECT_THAT(heard, IsEmpty());

    // A tea dragged onto the other tea stays where it is.
    ItemManager::CreateItem(Cell(0), Template("Tea1"));
    ItemManager::CreateItem(Cell(1), Template("Tea1"));
    Drag(CellPath(0), CellPath(1));
    EXPECT_EQ(InCell(0), "Tea 1");
    EXPECT_EQ(InCell(1), "Tea 1");
    EXPECT_EQ(At(0), ".");
    EXPECT_THAT(heard, IsEmpty()) << "the board never picks it up";

    // The veil lets the tap through to the locked cell, and the log message shows that it arrived.
    Tap(CellPath(3));
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Clicked on locked inventory slot?"), 1);
}

TEST_F(InventoryTest, TheSecondTapSendsAnItemToTheFirstFreeSlotOfTheBoardWithItsState) {
    Launch();
    ItemManager::CreateItemJson(
        Cell(1), JsonSerialization::Deserialize<std::shared_ptr<BoardManagement::ItemInstance>>(Kiosk(7)));
    // Takes slot 0, which makes slot 1 the first free one on the board.
    Place("Tea2", 0);
    Tap(CellPath(1));
    EXPECT_EQ(InCell(1), "Kiosk 1") << "the first tap selects it";
    Tap(CellPath(1));
    EXPECT_EQ(InCell(1), ".");
    ASSERT_EQ(At(1), "Kiosk 1");
    EXPECT_EQ(RemainingOf(Slot(1)->GetItem()), 7) << "it spawned nothing on the way";
    EXPECT_EQ(InCell(0), ".");
    // One frame is enough for the automatic save. The default "x" would come back if the key were
    // missing, and fail the check.
    Step(1);
    EXPECT_EQ(SerializationContext::Default().GetString("inventory_slot_1", "x"), "");

    // With the board full the item stays.
    Place("Tea1", 2);
    ItemManager::CreateItem(Cell(0), Template("Tea3"));
    // The first tap selects the tea; the second finds slots 0 to 2 taken by Tea 2, the kiosk and
    // Tea 1.
    Tap(CellPath(0));
    Tap(CellPath(0));
    EXPECT_EQ(InCell(0), "Tea 3");
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Could not get free slot in main board"), 1);
}

TEST_F(InventoryTest, AnItemDroppedOnTheButtonGoesIntoTheFirstFreeCellWithItsStateAndWithoutItsPartingEffects) {
    Launch();
    // The level comes back in the analytics line checked below.
    Level::Variable()->SetValue(3);
    ItemManager::CreateItem(Cell(0), Template("Tea1"));
    Load(Kiosk(7), 0);
    PlaceWithParting("Tea2", 1);
    Drag(SlotPath(0), "Gate/Gateway");
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Potential inventory transfer"), 1);
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "No free"), 0);
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Transferred"), 1);
    EXPECT_EQ(At(0), ".");
    ASSERT_EQ(InCell(1), "Kiosk 1") << "the lower of the free cells";
    EXPECT_EQ(RemainingOf(Cell(1)->GetItem()), 7);
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Analytics: inventory_transfer level=3"), 1);

    // The first time, the storeroom is shown with the hint on the new item.
    Play(2);
    EXPECT_EQ(Shown(), SceneId::Inventory);
    EXPECT_EQ(HintText(), "Click twice on this item to send it back yo your board");
    // The one drop settles both hints, so both keys are set although only the hint about sending
    // an item back was shown.
    EXPECT_TRUE(SerializationContext::Default().GetBool(InventoryGateway::kDropTutorialShownKey, false));
    EXPECT_TRUE(SerializationContext::Default().GetBool(InventoryGateway::kRedropTutorialShownKey, false));

    // The hint has left the storeroom on screen, and the button takes items from the board only
    // while the board scene is shown.
    SceneManagement::SceneChangeRequestEvent::Get(SceneId::Board).SendGlobal();
    Play(2);
    Tap(SlotPath(1));
    Drag(SlotPath(1), "Gate/Gateway");
    EXPECT_EQ(InCell(2), ".") << "the third cell is locked";
    EXPECT_EQ(InCell(1), "Kiosk 1");
    EXPECT_EQ(InCell(0), "Tea 1");
    EXPECT_EQ(At(1), "Tea 2") << "no free cell: the drop is an ordinary one";
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "No free inventory slot received"), 1);
    // The tea that found no cell was not destroyed and made anew on the way back to its slot.
    EXPECT_THAT(Parting::Partings(), IsEmpty());

    // This tea carries no Parting, so destroying it adds no note, and the one checked below
    // belongs to the moved item.
    ItemManager::DestroyItem(Cell(0)->GetItem());
    Drag(SlotPath(1), "Gate/Gateway");
    EXPECT_EQ(InCell(0), "Tea 2");
    // A move disposes of the item on the board, so its effects have to be switched off first, or a
    // stored item would part as if it were gone for good.
    EXPECT_THAT(Parting::Partings(), ElementsAre("quietly"));
    EXPECT_EQ(Shown(), SceneId::Board) << "only the first time";
}

TEST_F(InventoryTest, ADragThatEndsAwayFromTheButtonOrOffTheBoardSceneIsAnOrdinaryDrop) {
    Launch();
    Place("Tea1", 0);
    Drag(SlotPath(0), SlotPath(2));
    EXPECT_EQ(At(2), "Tea 1");
    EXPECT_EQ(InCell(0), ".");

    // The button is there on another screen too, but takes nothing from the board there.
    SceneManagement::SceneChangeRequestEvent::Get(SceneId::Room).SendGlobal();
    Play(2);
    Drag(SlotPath(2), "Gate/Gateway");
    EXPECT_EQ(At(2), "Tea 1");
    EXPECT_EQ(InCell(0), ".");
}

TEST_F(InventoryTest, AFullBoardAboveTheFourthLevelPointsFromItsFirstPlainItemToTheButtonOnce) {
    Launch();
    // The kiosk and the locked tea are the two kinds of item that the hint passes over. They take
    // the first slots, so the plain tea placed later is not simply the first item on the board.
    Load(Kiosk(7), 0);
    const auto locked = ItemManager::InstantiateFromTemplate(Template("Tea1"));
    locked->AddComponent<BoardManagement::Locked>();
    ItemManager::CreateItem(Slot(1), locked);
    // Sends the status by hand, whatever the board holds: at the first report slot 2 is still
    // empty. The time played afterwards lets a hint appear, so an empty text means that none came.
    const auto report = [this](BoardManagement::BoardStatus status) {
        BoardManagement::BoardStatusChangeEvent::Get(status).SendGlobal();
        Play(3);
    };

    Level::Variable()->SetValue(5);
    report(BoardManagement::BoardStatus::Full);
    EXPECT_EQ(HintText(), "") << "only a source and a locked item";

    Place("Tea2", 2);
    // From here one condition fails at a time: first the level, since 4 is not yet above the
    // fourth, then the status, which is Locked and not Full.
    Level::Variable()->SetValue(4);
    report(BoardManagement::BoardStatus::Full);
    EXPECT_EQ(HintText(), "");
    Level::Variable()->SetValue(5);
    report(BoardManagement::BoardStatus::Locked);
    EXPECT_EQ(HintText(), "");

    BoardManagement::BoardStatusChangeEvent::Get(BoardManagement::BoardStatus::Full).SendGlobal();
    // Read before any time is played, while the hand is still at its starting point.
    const Vec3 hand = Tutorials::Tutorial::GetHandTransform().Position();
    EXPECT_TRUE(Slot(2)->SelfTransform().WorldBounds().Contains(Vec2(hand))) << "from the plain item";
    Play(3);
    EXPECT_EQ(
        HintText(),
        "You can free up space on your board by sending items to your inventory. Send this item to your inventory");
    // The hint leaves the same key behind as a real drop on the button does.
    EXPECT_TRUE(SerializationContext::Default().GetBool(InventoryGateway::kDropTutorialShownKey, false));
}

}  // namespace
}  // namespace OrrinTemplateProjects::Inventory
