/*
 * Checks which action a slot offers for its item (sell, trash, undo or none), at which price and
 * with which hint, and what pressing it does to board and gold. Tests place or load items, read
 * the labels of the slot's actions and press the single action on offer. An undo belongs to the
 * slot of the last sale and lasts until another slot or none is selected, or until a new item
 * arrives there. What can be sold also depends on the player's level, the best source discovered
 * and the teapots on the board.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "board/merge/BoardMergeManager.h"
#include "board/selling/ItemSellManager.h"
#include "board/sources/SourcesTest.h"
#include "events/accessors/Level.h"
#include "items/database/RuntimeDatabase.h"

namespace BoardManagement {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The board of the sources, with a sell manager, teas of six levels, teapots of three and kiosks of four, which are
/// sources that have been discovered up to the fourth. Gold paid and taken is written down as "+2" and "-2".
class ItemSellManagerTest : public SourcesTest {
protected:
    static constexpr int kKioskChainId = 5;

    ItemSellManagerTest() {
        WriteContent("data/Items/Tea.yaml", ChainYaml("Tea", 1, 6, ", IconRenderer: {icon: icons/cup}"));
        WriteContent("data/Items/Pot.yaml", ChainYaml("Pot", BoardMergeManager::kTeapotChainId, 3));
        WriteContent("data/Items/Kiosk.yaml",
                     ChainYaml("Kiosk", kKioskChainId, 5, ", RechargeableSource: {items: [Items/Tea/Tea1]}"));
    }

    void SetUp() override {
        SourcesTest::SetUp();
        AddScene(R"(
- name: Selling
  components: [ItemSellManager, BoardMergeManager: {m_HighLevelRewardItem: Items/Tea/Tea1}]
)",
                 "Selling");
        // These are the values the tests start from: Kiosk4 is the best source found, and level 3
        // is the first at which sources can be sold and hints appear.
        Discover(4);
        SetLevel(3);
        Listen<ResourceManagement::EarnResourceEvent>([this](auto& evt) {
            if (evt.type == ResourceManagement::ResourceType::Gold) m_Gold.push_back(fmt::format("+{}", evt.amount));
        });
        Listen<ResourceManagement::SpendResourceEvent>([this](auto& evt) {
            if (evt.type == ResourceManagement::ResourceType::Gold) m_Gold.push_back(fmt::format("-{}", evt.amount));
        });
        Listen<SellItemEvent>([this](auto& evt) { m_Sales.push_back(evt.isSold); });
    }

    static void SetLevel(int level) { LevelProgression::Level::Variable()->SetValue(level); }
    static void Discover(int kioskLevel) {
        // The chain id is part of the key, so for kiosks this writes "max_level_unlocked_of5".
        SerializationContext::Default().SetInt(fmt::format("max_level_unlocked_of{}", kKioskChainId), kioskLevel);
    }
    /// The record of a Kiosk3 with this much left, as `Machine` writes that of a Machine1.
    static std::string Kiosk3(int remaining, bool isActive = false) {
        std::string record = Machine(remaining, isActive);
        // The item's number joins chain and level: 201 is level 1 of chain 2, and 503 is level 3
        // of chain 5, the kiosks. Only the first match is replaced, and the rest of the record
        // stays as it was.
        record.replace(record.find("201"), 3, "503");
        return record;
    }

    // The actions are asked for anew on each call, so they reflect a level, a discovery or a
    // neighbour that has changed since.
    static std::vector<SlotAction> ActionsOf(int slot) {
        std::vector<SlotAction> actions;
        Slot(slot)->GetSlotActions(actions);
        return actions;
    }
    static std::string LabelsOf(int slot) {
        std::string labels;
        for (const SlotAction& action : ActionsOf(slot)) labels += (labels.empty() ? "" : " ") + action.Name;
        return labels;
    }
    /// Runs the only action of the slot.
    static void Press(int slot) {
        // The actions are held in a local list while one of them runs, since running it changes
        // what the slot offers. A failed assertion leaves only this helper, and the test goes on.
        const auto actions = ActionsOf(slot);
        ASSERT_EQ(actions.size(), 1U) << LabelsOf(slot);
        actions.front().Action();
    }
    // This sends only the event of a selection, which is what the sell manager goes by when it
    // keeps or forgets an undo.
    static void Select(int slot) { SelectSlotEvent::Get(Slot(slot), true).SendGlobal(Channel::kBoard); }

    std::vector<std::string> m_Gold;
    std::vector<bool> m_Sales;
};

TEST_F(ItemSellManagerTest, LowItemsAreTrashedAndTheOthersSoldForAPriceThatDoublesWithEachLevel) {
    // Levels 1 and 2 are trashed for nothing. From level 3 the price starts at 1 and doubles: 2
    // for Tea4, 4 for Tea5 and 8 for Tea6. The hint says "golds" for any price but 1.
    const struct {
        const char* item;
        const char* labels;
        const char* hint;
    } cases[] = {
        {"Tea1", "TRASH", "You can get rid of this item in order to clear some space. Try it now!"},
        {"Tea2", "TRASH", "You can get rid of this item in order to clear some space. Try it now!"},
        {"Tea3", "SELL 1", "This item can be sold for 1 gold. Try it now!"},
        {"Tea4", "SELL 2", "This item can be sold for 2 golds. Try it now!"},
        {"Tea6", "SELL 8", "This item can be sold for 8 golds. Try it now!"},
    };
    for (const auto& each : cases) {
        Place(each.item, 4);
        EXPECT_EQ(LabelsOf(4), each.labels) << each.item;
        const SlotAction action = ActionsOf(4).front();
        EXPECT_EQ(action.TutorialText, each.hint) << each.item;
        EXPECT_TRUE(action.TutorialHand && action.TutorialFocus) << each.item;
        EXPECT_EQ(action.TutorialId, 10) << "selling and trashing share one hint";
        ItemManager::DestroyItem(Slot(4)->GetItem());
    }
}

TEST_F(ItemSellManagerTest, BelowTheThirdLevelSourcesStayAndTheRestGoesWithoutHints) {
    SetLevel(2);
    Place("Tea1", 3);
    Place("Tea5", 4);
    Place("Kiosk3", 5);
    EXPECT_EQ(LabelsOf(3), "TRASH");
    EXPECT_EQ(LabelsOf(4), "SELL 4");
    EXPECT_EQ(LabelsOf(5), "");
    for (const int slot : {3, 4}) {
        const SlotAction action = ActionsOf(slot).front();
        EXPECT_FALSE(action.TutorialHand || action.TutorialFocus) << slot;
        EXPECT_EQ(action.TutorialText, "") << slot;
    }
    // The kiosk has not been touched; the higher level alone makes it sellable.
    SetLevel(3);
    EXPECT_EQ(LabelsOf(5), "SELL 1");
}

TEST_F(ItemSellManagerTest, TheBestSourceFoundSoFarAnEmptySourceAndALowSourceCannotGo) {
    Place("Kiosk3", 3);
    Place("Kiosk4", 4);
    // A source with nothing left offers its own skip, and selling is held back although Kiosk3 is
    // below the best of its chain.
    Load(Kiosk3(0), 5);
    // An item of level 1 would normally be trashed, but sources are exempt from that.
    Place("Machine1", 6);
    EXPECT_EQ(LabelsOf(3), "SELL 1") << "below the best of its chain";
    EXPECT_EQ(LabelsOf(4), "") << "the best that has been found";
    EXPECT_EQ(LabelsOf(5), "SKIP") << "only its own skip";
    EXPECT_EQ(LabelsOf(6), "") << "a source is never thrown away";

    // With a fifth level found, Kiosk4 is no longer the best, so it can go for the price of level
    // 4.
    Discover(5);
    EXPECT_EQ(LabelsOf(4), "SELL 2");
}

TEST_F(ItemSellManagerTest, TheOnlyTopTeapotStaysAndLowerTeapotsGoOnlyBesideOne) {
    // The test walks through two, one and no top teapots. With two, either can go; with one, it
    // has to stay but still lets Pot1 go; with none, Pot1 has to stay too.
    Place("Pot1", 0);
    Place("Pot3", 1);
    Place("Pot3", 2);
    EXPECT_EQ(LabelsOf(0), "TRASH");
    EXPECT_EQ(LabelsOf(1), "SELL 1");
    EXPECT_EQ(LabelsOf(2), "SELL 1");

    ItemManager::DestroyItem(Slot(2)->GetItem());
    EXPECT_EQ(LabelsOf(0), "TRASH");
    EXPECT_EQ(LabelsOf(1), "");

    ItemManager::DestroyItem(Slot(1)->GetItem());
    EXPECT_EQ(LabelsOf(0), "") << "no teapot can go without a top one on the board";
}

TEST_F(ItemSellManagerTest, UndoingASaleBringsTheItemBackWithItsStateAndTakesTheGoldBack) {
    // The kiosk is loaded with 7 spawns left and its counter running, values that a freshly
    // created one would hardly match, so that the undo has a state to restore.
    Load(Kiosk3(7, true), 4);
    Select(4);
    Press(4);
    EXPECT_EQ(At(4), ".");
    EXPECT_THAT(m_Gold, ElementsAre("+1"));
    EXPECT_THAT(m_Sales, ElementsAre(true));

    // Selecting the same slot again does not forget the undo.
    Select(4);
    const auto undo = ActionsOf(4);
    ASSERT_EQ(undo.size(), 1U);
    EXPECT_EQ(undo.front().Name, "UNDO");
    EXPECT_EQ(undo.front().TutorialText, "You can always undo what you did and get your item back!");
    EXPECT_EQ(undo.front().TutorialId, 60);
    // The icon tells what is being undone: gold for a sale, the bin for a trashing.
    EXPECT_EQ(undo.front().Icon, AssetManagement::RuntimeDatabase::Instance()->GoldSprite()) << "after a sale";
    undo.front().Action();
    EXPECT_EQ(At(4), "Kiosk 3");
    EXPECT_EQ(SourceOf(4)->spawnCountRemaining, 7);
    EXPECT_TRUE(SourceOf(4)->Counter().IsActive());
    EXPECT_EQ(SourceOf(4)->Counter().RemainingTime(), kThird);
    // The price is taken back exactly once, and after that the slot offers an ordinary sale again.
    EXPECT_THAT(m_Gold, ElementsAre("+1", "-1"));
    EXPECT_EQ(LabelsOf(4), "SELL 1") << "the undo is used up";
}

TEST_F(ItemSellManagerTest, UndoingATrashingBringsTheItemBackAndNoGoldChangesHands) {
    Place("Tea2", 4);
    Select(4);
    Press(4);
    EXPECT_THAT(m_Sales, ElementsAre(false));
    EXPECT_EQ(LabelsOf(4), "UNDO");
    EXPECT_EQ(ActionsOf(4).front().Icon, AssetManagement::RuntimeDatabase::Instance()->TrashIcon())
        << "after a trashing";
    Press(4);
    EXPECT_EQ(At(4), "Tea 2");
    EXPECT_THAT(m_Gold, IsEmpty());
}

TEST_F(ItemSellManagerTest, SelectingAnotherSlotOrNoneForgetsTheUndo) {
    Place("Tea3", 4);
    Place("Tea1", 5);
    Place("Tea3", 6);
    Select(4);
    Press(4);
    // The detour over slot 5 is what drops the undo; coming back to slot 4 does not restore it.
    Select(5);
    Select(4);
    EXPECT_EQ(LabelsOf(4), "");

    Select(6);
    Press(6);
    // An event without a slot means that nothing is selected, which ends the undo in the same way.
    SelectSlotEvent::Get(nullptr, true).SendGlobal(Channel::kBoard);
    EXPECT_EQ(LabelsOf(6), "");
}

TEST_F(ItemSellManagerTest, AnItemThatArrivesOnTheSoldSlotMakesTheSaleFinalAndOffersItsOwnActions) {
    Place("Tea3", 4);
    Select(4);
    Press(4);
    // The sold slot is filled while its undo is still open. The undo for Tea3 gives way, and the
    // slot offers a sale of Tea4 without a new selection.
    Place("Tea4", 4);
    EXPECT_EQ(LabelsOf(4), "SELL 2");
    Press(4);
    EXPECT_EQ(LabelsOf(4), "UNDO");
    Press(4);
    EXPECT_EQ(At(4), "Tea 4") << "the undo brings back the item sold last, not the one sold before it";
    // The 1 gold for Tea3 stays with the player, since only the 2 for Tea4 are taken back.
    EXPECT_THAT(m_Gold, ElementsAre("+1", "+2", "-2"));
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "Sold slot"), 0);
}

}  // namespace
}  // namespace BoardManagement
