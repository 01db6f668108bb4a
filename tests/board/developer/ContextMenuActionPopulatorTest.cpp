/*
 * Drives the developer menu of a board slot the way a person would: open it on a slot, click an
 * entry, let frames pass until its action has run, then look at the board, the log or the next
 * menu. Pick and Choose carry that sequence, and Shown reads the labels back from the drawn
 * buttons. The entries come from ContextMenuActionPopulator and the display from
 * ContextMenuManager, so most tests cover the two together. The items are teas and machines on
 * nine slots, placed from a template or loaded from a saved record when their state matters.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "board/components/Bubble.h"
#include "board/components/Hidden.h"
#include "board/developer/ContextMenuActionPopulator.h"
#include "board/sources/SourcesTest.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "items/components/Mock.h"
#include "shell/developer/ContextMenuManager.h"

namespace BoardManagement {
namespace {

using ContextMenu::ContextMenuItem;
using ContextMenu::ContextMenuManager;
using Engine::LogLevel;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// The drawn board of 3 x 3 with teas and machines, and the developer menu above it. Slot 0 is a machine's.
class SlotMenuTest : public SourcesTest {
protected:
    /// The flash of a chosen entry, with frames to spare.
    static constexpr int kMostFlashFrames = 20;
    // How far a countdown may differ from the expected time, since it goes on running while the
    // menu is being worked.
    static constexpr int64_t kSecondOfMenu = 1000;

    // The base has to set up the board first. The entry blueprint is written before the scene,
    // because the menu manager in the scene names it. The canvas starts disabled, so the menu is
    // closed at first.
    void SetUp() override {
        SourcesTest::SetUp();
        WriteContent("blueprints/entry.yaml", R"(
            rect: {size: [600, 40]}
            components: [Image, Button]
            children: [{name: Label, components: [Text]}])");
        AddScene(R"(
- name: Menu
  components:
    - Canvas: {enabled: false, sortingOrder: 70}
    - ContextMenuManager: {buttonBlueprint: entry, container: ./List, canvas: .}
  children:
    - {name: List, rect: {size: [600, 0]}, components: [VerticalLayoutGroup]})",
                 "Menu");
    }

    static std::vector<std::string> Labels(const std::vector<ContextMenuItem>& items) {
        std::vector<std::string> labels;
        labels.reserve(items.size());
        for (const ContextMenuItem& item : items) labels.push_back(item.text);
        return labels;
    }
    // Asks the populator directly, without opening a menu, so that the entries can be compared and
    // none of their actions runs.
    static std::vector<std::string> MenuOf(int slot) {
        return Labels(ContextMenuActionPopulator::GenerateForSlot(Slot(slot)));
    }

    /// What the menu shows now; nothing while it is closed.
    static std::vector<std::string> Shown() {
        // Reads the texts from the nodes under the list and not from the manager, so an entry
        // counts only if a button was made for it.
        std::vector<std::string> labels;
        if (!ContextMenuManager::Instance()->IsVisible()) return labels;
        for (const auto label : Node("Menu/List").GetComponentsInChildren<Text>()) labels.push_back(label->GetText());
        return labels;
    }

    /// Long-presses the slot, and chooses these entries one menu after the other.
    void Pick(int slot, const std::vector<std::string>& entries) {
        // A failed ASSERT in Choose leaves only Choose: the loop still goes on to the next entry,
        // and the first failure reported is the one to read.
        Slot(slot)->ShowSlotContextMenu();
        for (const std::string& entry : entries) Choose(entry);
    }
    /// Clicks an entry of the menu that is shown, and waits until its action has run.
    void Choose(const std::string& entry) {
        ASSERT_TRUE(ContextMenuManager::Instance()->IsVisible()) << entry;
        Step();
        // The button is found by the entry's text, which is also the name of its node. It is held
        // in a Ref because the node may be destroyed while the loop below waits, and the Ref then
        // tests as false.
        const Ref<SceneNode> button = &Node("Menu/List/" + entry);
        button->GetComponentInChildren<Button>()->OnClick().Invoke();
        // The action runs as the flash ends: the menu closes, or the next one takes the button's place.
        for (int frame = 0; frame < kMostFlashFrames && Chosen(button); ++frame) Step();
        ASSERT_FALSE(Chosen(button)) << entry;
    }
    // True as long as the clicked entry is still waiting. It ends when the node is gone, when it
    // is marked for destruction because another menu replaces this one, or when the menu closes.
    static bool Chosen(Ref<SceneNode> button) {
        return button && !button->IsDoomed() && ContextMenuManager::Instance()->IsVisible();
    }

    /// The record of an item, with the component records that follow its chain member.
    static std::string Record(int templateId, const std::string& more) {
        // The doubled braces are how fmt writes single ones. The text in more follows the chain
        // member directly, so it has to bring its own leading comma, or be empty for an item with
        // nothing further.
        return fmt::format(
            R"({{"m_TemplateId":{},"m_InstanceComponents":[{{"$type":"BoardManagement.Components.ChainMember, GameLogic"}}{}]}})",
            templateId, more);
    }
};

TEST_F(SlotMenuTest, OffersTheEntriesThatSuitWhatStandsOnTheSlot) {
    Load(Machine(5), 0);
    Place("Tea1", 1);
    Slot(3)->SetLocked(true);
    // This tail is the same for the four slots, so only the entries in front depend on the slot: 2
    // for an empty one, 7 for a tea and 8 for a machine, which adds the depleting entry.
    const std::vector<std::string> board = {"Test Serialization", "-", "Clear Board...", "Set Board Color..."};
    const auto with = [&board](std::vector<std::string> first) {
        first.insert(first.end(), board.begin(), board.end());
        return first;
    };
    const std::vector<std::string> item = {"Lock Slot",     "Remove Item",      "Duplicate Item...", "Set Item...",
                                           "Add Component", "Remove Component", "Reset Item"};
    std::vector<std::string> source = item;
    source.emplace_back("Deplete Source Capacity");

    EXPECT_THAT(MenuOf(2), ElementsAreArray(with({"Lock Slot", "Set Item..."})));
    EXPECT_THAT(MenuOf(3), ElementsAreArray(with({"Unlock Slot", "Set Item..."})));
    EXPECT_THAT(MenuOf(1), ElementsAreArray(with(item)));
    EXPECT_THAT(MenuOf(0), ElementsAreArray(with(source)));
}

TEST_F(SlotMenuTest, LockingTheSlotKeepsTapsOffItUntilItIsUnlocked) {
    Place("Tea1", 4);
    Pick(4, {"Lock Slot"});
    EXPECT_TRUE(Slot(4)->IsLocked());
    EXPECT_THAT(Shown(), IsEmpty());
    // The menu has to open on a locked slot too, or the lock could not be taken off again from
    // here.
    Pick(4, {"Unlock Slot"});
    EXPECT_FALSE(Slot(4)->IsLocked());
}

TEST_F(SlotMenuTest, DuplicatingFillsTheFreeSlotsNearestWithCopiesOfTheSavedStateUntilNoneIsLeft) {
    // The machine stands in the middle with 7 spawns left. The teas fill slots 0 to 3, 5 and 6, so
    // only 7 and 8 remain free for copies.
    Load(Machine(7), 4);
    // Added to the live item after loading: the copies must come without it, while the original
    // keeps it.
    Slot(4)->GetItem()->AddComponent<Bubble>();
    for (const int slot : {0, 1, 2, 3, 5, 6}) Place("Tea1", slot);

    Pick(4, {"Duplicate Item..."});
    EXPECT_THAT(Shown(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10"));
    Choose("10");

    // Ten copies were asked for and two fit. They carry the 7 remaining spawns of the original,
    // not the full capacity of a new machine.
    for (const int slot : {7, 8}) {
        ASSERT_EQ(At(slot), "Grinder") << slot;
        EXPECT_EQ(SourceOf(slot)->spawnCountRemaining, 7) << slot;
        EXPECT_FALSE(Slot(slot)->GetItem()->HasComponent<Bubble>()) << slot;
    }
    EXPECT_TRUE(Slot(4)->GetItem()->HasComponent<Bubble>());

    // A full board takes no copy.
    Pick(8, {"Duplicate Item...", "1"});
    // Still the original and its two copies, 3 in all, so the teas were not pushed out either.
    int machines = 0;
    for (int slot = 0; slot < 9; ++slot) machines += At(slot) == "Grinder" ? 1 : 0;
    EXPECT_EQ(machines, 3);
}

TEST_F(SlotMenuTest, SettingAnItemPutsAFreshOneOfTheChosenTemplateInPlaceOfWhatStoodThere) {
    const auto tea = Place("Tea1", 4);
    Pick(4, {"Set Item..."});
    // The menu lists the visible names, "Tea 1" with a space, whereas Place takes "Tea1".
    EXPECT_THAT(Shown(), ElementsAre("Grinder", "Brewer", "Tea 1", "Tea 2", "Tea 3"));
    Choose("Tea 3");
    EXPECT_EQ(At(4), "Tea 3");
    EXPECT_TRUE(tea->IsDestroyed());

    // An empty slot can be set as well, and the new machine starts with its full capacity.
    Pick(5, {"Set Item...", "Brewer"});
    EXPECT_EQ(At(5), "Brewer");
    EXPECT_EQ(SourceOf(5)->spawnCountRemaining, kCapacity);
}

TEST_F(SlotMenuTest, AddsTheComponentsThatTheItemLacksAndRemovesThoseThatItHas) {
    const auto tea = Place("Tea1", 4);
    Pick(4, {"Add Component"});
    // A tea already has ChainMember, Draggable and IconRenderer, so 17 of the 20 classes are
    // offered. The sources are among them because it has none yet.
    const std::vector<std::string> offered = Shown();
    EXPECT_THAT(offered,
                ElementsAre("AutoDrop", "BoxSource", "Bubble", "ChestSource", "Collectable", "DeterministicBoxSource",
                            "Duplicator", "EnergyBoost", "Hidden", "Locked", "OrderCandidate", "RechargeableSource",
                            "ShapeShifter", "SuperChargedEffect", "SuperCharger", "TimeSkipper", "Mock"));
    Choose("Hidden");
    EXPECT_TRUE(tea->IsHidden());

    Pick(4, {"Remove Component"});
    // A component that was added comes after those from the template, hence Hidden at the end.
    EXPECT_THAT(Shown(), ElementsAre("ChainMember", "Draggable", "IconRenderer", "Hidden"));
    Choose("Hidden");
    EXPECT_FALSE(tea->IsHidden());
    Pick(4, {"Remove Component", "Draggable"});
    EXPECT_THAT(MenuOf(4), testing::Contains("Add Component"));
    Pick(4, {"Remove Component"});
    EXPECT_THAT(Shown(), ElementsAre("ChainMember", "IconRenderer"));
}

TEST_F(SlotMenuTest, EveryComponentThatTheMenuOffersCanBeAddedToALiveItemAndRemovedAgain) {
    Place("Tea1", 4);
    // The names are taken from the menu itself, so a class that is offered later is tried here
    // without a change to this test.
    Pick(4, {"Add Component"});
    const std::vector<std::string> types = Shown();
    ContextMenuManager::Instance()->Close();
    // A source gets no drop table, and one without goes a few frames after it is made, as it would from a template.
    const std::set<std::string> vanishing = {"AutoDrop", "BoxSource", "ChestSource", "RechargeableSource"};
    for (const std::string& type : types) {
        // Each round starts with a new tea, because the last one may still stand there without the
        // component just removed, or may have vanished.
        if (const auto item = Slot(4)->GetItem()) ItemManager::DestroyItem(item);
        Place("Tea1", 4);
        Pick(4, {"Add Component", type});
        Play(1);
        // Checks both directions: the sources named above must take the item with them, and the
        // other components must leave it standing.
        ASSERT_EQ(Slot(4)->HasItem(), !vanishing.contains(type)) << type;
        if (!Slot(4)->HasItem()) continue;
        Pick(4, {"Remove Component", type});
        Play(1);
        EXPECT_FALSE(Slot(4)->GetItem()->HasComponent(*TypeRegistry::Get().Find(type))) << type;
    }
}

TEST_F(SlotMenuTest, ResettingLeavesTheSlotEmptyForAMomentAndThenPutsAFreshItemWithoutItsSavedState) {
    // The lock is in the saved record only, not in the template, so a fresh Tea 1 is told from the
    // old one by being unlocked.
    Load(Record(101, R"(,{"$type":"BoardManagement.Components.Locked, GameLogic"})"), 4);
    ASSERT_TRUE(Slot(4)->GetItem()->IsLocked());
    Load(Machine(3), 0);

    Pick(4, {"Reset Item"});
    // Pick returns once the action has run, so the wait starts there. One frame short of it the
    // slot is still empty, and two more frames carry it past the end.
    Frames(ContextMenuActionPopulator::kResetFrames - 1);
    EXPECT_EQ(At(4), ".");
    Frames(2);
    ASSERT_EQ(At(4), "Tea 1");
    EXPECT_FALSE(Slot(4)->GetItem()->IsLocked());

    Pick(0, {"Reset Item"});
    Frames(ContextMenuActionPopulator::kResetFrames + 1);
    // The saved 3 is forgotten and the machine is back at full capacity.
    EXPECT_EQ(SourceOf(0)->spawnCountRemaining, kCapacity);

    // What took the slot meanwhile stays.
    Pick(4, {"Reset Item"});
    // Placed during the wait, when slot 4 is empty but the fresh item is still to come.
    Place("Tea3", 4);
    Frames(ContextMenuActionPopulator::kResetFrames + 1);
    EXPECT_EQ(At(4), "Tea 3");
    int fresh = 0;
    // The fresh tea is not dropped: it lands on exactly one of the four slots beside the middle,
    // whichever that is.
    for (const int slot : {1, 3, 5, 7}) fresh += At(slot) == "Tea 1" ? 1 : 0;
    EXPECT_EQ(fresh, 1);
}

TEST_F(SlotMenuTest, DepletingASourceEmptiesItWithTheRechargeAndTheStillDimIndicatorThatADrainWouldLeave) {
    // Both rows end with a running countdown, but not with the same time. The idle one was saved
    // with 0 left and must start with the whole recharge of three thirds, while the running one
    // keeps its half third and must not start over.
    const struct {
        const char* what;
        std::string record;
        int64_t remaining;
    } cases[] = {
        // An idle countdown holds what it had left when it last ended.
        {"idle", Machine(20, false, kNow, 0), 3 * kThird},
        {"counting down", Machine(12, true, kNow, kThird / 2), kThird / 2},
    };
    constexpr Color kDim{0.75F, 0.75F, 0.75F, 0.9F};
    for (const auto& each : cases) {
        Load(each.record, 0);
        Frames(2);
        ASSERT_TRUE(IndicatorOf(0)) << each.what;
        // The pulse has to be there beforehand, or its absence after depleting would prove
        // nothing.
        EXPECT_TRUE(Pulses(0)) << each.what;
        Pick(0, {"Deplete Source Capacity"});
        EXPECT_EQ(IndicatorOf(0)->Image()->GetColor(), kDim) << each.what;
        EXPECT_FALSE(Pulses(0)) << each.what;
        EXPECT_EQ(SourceOf(0)->spawnCountRemaining, 0) << each.what;
        EXPECT_TRUE(SourceOf(0)->Counter().IsActive()) << each.what;
        // Less the second or so that the menu took.
        EXPECT_NEAR(SourceOf(0)->Counter().RemainingTime(), each.remaining, kSecondOfMenu) << each.what;
        EXPECT_FALSE(Slot(0)->Background()->Enabled()) << each.what;
        // Take removes the lines it counts, so the second pass finds only its own and expects 1
        // again.
        EXPECT_EQ(m_Log.Take(LogLevel::Message, "Last capacity recharge start"), 1) << each.what;
        // Clears the slot for the machine of the next row.
        ItemManager::DestroyItem(Slot(0)->GetItem());
    }
}

TEST_F(SlotMenuTest, TestingSerializationLogsTheItemsRecordAndNothingForAnEmptySlot) {
    Load(Machine(9), 0);
    Pick(0, {"Test Serialization"});
    // The number 9 is that of the loaded machine, so the logged text is the record of this very
    // item and not of its template.
    EXPECT_EQ(m_Log.Take(LogLevel::Message, R"("spawnCountRemaining":9)"), 1);

    Pick(4, {"Test Serialization"});
    // An empty slot offers the entry too, but choosing it must not log any record.
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "m_TemplateId"), 0);

    // A placeholder refuses to be written, and says so.
    Pick(0, {"Add Component", "Mock"});
    Pick(0, {"Test Serialization"});
    // The refusal arrives as an exception in the log and does not end the test.
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "Mock component is not supposed to be serialized"), 1);
}

TEST_F(SlotMenuTest, ClearingTheBoardDestroysEveryItemAndUnlocksOnlyTheSlotsThatHadOne) {
    // Four cases at once: a hidden tea on 1, a tea on a locked slot 2, a locked but empty slot 3,
    // and a machine on 0.
    Load(Record(101, R"(,{"$type":"BoardManagement.Components.Hidden, GameLogic"})"), 1);
    Place("Tea2", 2);
    Slot(2)->SetLocked(true);
    Slot(3)->SetLocked(true);
    Load(Machine(4), 0);

    // Cancelling comes first, while there is still something to lose.
    Pick(4, {"Clear Board...", "Cancel"});
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_EQ(At(1), "Tea 1");

    Pick(4, {"Clear Board..."});
    EXPECT_THAT(Shown(), ElementsAre("Clear", "Cancel"));
    Choose("Clear");
    for (int slot = 0; slot < 9; ++slot) EXPECT_EQ(At(slot), ".") << slot;
    // Slot 2 is unlocked along with losing its tea. Slot 3 had no item, so clearing passes it by
    // and its lock stays.
    EXPECT_FALSE(Slot(2)->IsLocked());
    EXPECT_TRUE(Slot(3)->IsLocked());
}

TEST_F(SlotMenuTest, TintsTheFirstImageBelowEachBoardUntilTheNextStart) {
    // The reference is taken once and read after each choice, so the tint has to be set on this
    // image and not on a new one in its place.
    Image& first = *Node("Screen/Board").Child(0).GetComponent<Image>();
    const struct {
        const char* label;
        Color color;
    } cases[] = {
        {"Green", {0, 1, 0, 1}},   {"Blue", {0, 0, 1, 1}},
        {"Red", {1, 0, 0, 1}},     {"Migraine Mode", {0.5F, 0.5F, 0.5F, 1}},
        {"Default", {1, 1, 1, 1}},
    };
    // The colours follow one another on the same image, so each has to replace the last and not
    // mix with it. Default comes at the end and leads back to white.
    for (const auto& each : cases) {
        Pick(4, {"Set Board Color...", each.label});
        EXPECT_EQ(first.GetColor(), each.color) << each.label;
    }
}

}  // namespace
}  // namespace BoardManagement
