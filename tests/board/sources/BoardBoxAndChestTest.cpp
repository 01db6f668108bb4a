/*
 * Checks the two sources that are used up by tapping: a box, which costs energy for each spawn,
 * and a chest, which has to be opened first and then gives for free. Tests place or load an item,
 * tap it through Tap or Click, and press the buttons that Actions returns. What happened is read
 * from the item itself and from the base fixture's records of spawns, missing energy, spending and
 * log lines. A chest goes from closed through Started to Completed, either by waiting or by a
 * skip, and gives items in that last state alone.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "board/boosters/DropBoosters.h"
#include "board/sources/BoxSource.h"
#include "board/sources/ChestSource.h"
#include "board/sources/SourcesTest.h"
#include "events/records/AdEvents.h"

namespace BoardManagement {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using State = ChestSource::CountdownState;

/// A crate of three teas, and a chain of two chests of three teas that take ten minutes to open.
class BoardBoxAndChestTest : public SourcesTest {
protected:
    // Chest1's OpenTime of 10 minutes in milliseconds, 10 x 60,000; the content below has to agree
    // with it.
    static constexpr int64_t kOpening = 600'000;

    BoardBoxAndChestTest() {
        WriteContent("data/Items/Crate.yaml", R"(
- {name: Chain, ItemChain: {id: 7, visibleName: Crate}}
- {name: Crate1, ItemTemplate: {id: 701, visibleName: Crate, m_Components: [
    ChainMember: {chain: Items/Crate/Chain, level: 1}, BoxSource: {spawnCount: 3, items: [Items/Tea/Tea1]}]}}
)");
        // Chest1 hands out its starting items before the others, so its three spawns are Tea2,
        // Tea1, Tea1. Chest2 is there as the top of the chain and as a second template to load a
        // record into.
        WriteContent("data/Items/Chest.yaml", R"(
- {name: Chain, ItemChain: {id: 8, visibleName: Chest}}
- {name: Chest1, ItemTemplate: {id: 801, visibleName: Small Chest, m_Components: [
    ChainMember: {chain: Items/Chest/Chain, level: 1}, Draggable,
    ChestSource: {spawnCount: 3, OpenTime: 10, startingItems: [Items/Tea/Tea2], items: [Items/Tea/Tea1]}]}}
- {name: Chest2, ItemTemplate: {id: 802, visibleName: Big Chest, m_Components: [
    ChainMember: {chain: Items/Chest/Chain, level: 2}, Draggable, ChestSource: {items: [Items/Tea/Tea1]}]}}
)");
    }

    /// Taps the slot as often as that, and clears the rest of the board after each tap.
    void Tap(int times, int slot = kSource) {
        for (int i = 0; i < times; ++i) {
            Click(slot);
            // Clearing after the click keeps the board from filling up, so a later tap is not
            // refused for want of room. It also removes whatever the test placed itself, and
            // leaves m_Spawned as the record of what was given.
            for (int other = 0; other < static_cast<int>(Grid().GetSlots().size()); ++other) {
                if (other != slot && Slot(other)->HasItem()) ItemManager::DestroyItem(Slot(other)->GetItem());
            }
        }
    }

    static std::shared_ptr<ChestSource> ChestOf(int slot = kSource) {
        return Slot(slot)->GetItem()->GetComponent<ChestSource>();
    }
    // Each call asks the item afresh, so the list reflects its state at that moment. A test that
    // wants to press an outdated button has to keep a copy from before.
    static std::vector<SlotAction> Actions(int slot = kSource) {
        std::vector<SlotAction> actions;
        Slot(slot)->GetItem()->GetItemActions(actions);
        return actions;
    }
    static std::string Description(int slot = kSource) {
        std::string text;
        Slot(slot)->GetDescriptionText(text);
        return text;
    }
    /// The answer of the item on `target` to another item's being dropped onto it.
    static EventResult MergeOnto(int from, int target) {
        // The event goes straight to the target's components, which write their answer into its
        // result. Nothing is merged here, so the same items can be asked again.
        const auto merge = MergeEvent::Get(Slot(from), Slot(target));
        Slot(target)->GetItem()->SendToComponents(*merge);
        return merge->result;
    }

    /// How often the game has reported a used-up box or chest since it was last asked.
    int UsedUpReports() { return m_Log.Take(LogLevel::Message, "Analytics: chest_used_event"); }
};

TEST_F(BoardBoxAndChestTest, ABoxIsGoneAfterItsLastGrantedSpawnAndEachCostsOneEnergy) {
    Energy().SetValue(10);
    Place("Crate1", kSource);
    // With another slot selected, a tap on the box does no more than select it. The base fixture
    // takes the selection from this field, so the test has to set it by hand.
    m_Selected = 1;
    Tap(1);
    // These fill every other slot for the next tap, which must be refused. Tap then clears them
    // away, leaving room for the spawns that follow.
    for (int slot = 1; slot < 9; ++slot) Place("Tea3", slot);
    m_Selected = kSource;
    Tap(1);
    EXPECT_THAT(m_Spawned, IsEmpty()) << "neither a tap that only selects nor one on a full board counts";
    EXPECT_EQ(Energy().Value(), 10);

    // Two of the three spawns are taken, so one is left and no used-up report may appear yet.
    Tap(2);
    EXPECT_EQ(At(kSource), "Crate");
    EXPECT_EQ(Slot(kSource)->GetItem()->GetComponent<BoxSource>()->spawnCount, 1);
    EXPECT_EQ(UsedUpReports(), 0);
    Tap(1);
    EXPECT_EQ(At(kSource), ".");
    EXPECT_THAT(m_Spawned, ElementsAre("Tea 1", "Tea 1", "Tea 1"));
    // Ten less one for each of the three granted spawns; the two refused taps cost nothing.
    EXPECT_EQ(Energy().Value(), 7);
    EXPECT_THAT(m_Spent, IsEmpty()) << "the box lowers the energy itself";
    EXPECT_EQ(UsedUpReports(), 1);
}

TEST_F(BoardBoxAndChestTest, ABoxAsksForEnergyWheneverItHasNoneAndTakesNoneWhileItIsFreeOrCharged) {
    // A deadline of kNow + 1 is still ahead and makes energy infinite, while one equal to kNow has
    // already passed. The third case shows that missing energy is reported even on a tap that
    // would only select the box.
    const struct {
        const char* name;
        int energy;
        int selected;
        int64_t infiniteUntil;
        bool charged;
        int energyAfter;
        size_t spawned;
        std::vector<int> missing;
    } cases[] = {
        {"exactly one", 1, kSource, 0, false, 0, 1, {}},
        {"none", 0, kSource, 0, false, 0, 0, {1}},
        {"none, on the tap that selects it", 0, 1, 0, false, 0, 0, {1}},
        {"charged", 1, kSource, 0, true, 1, 1, {}},
        {"none, while energy is infinite", 0, kSource, kNow + 1, false, 0, 1, {}},
        {"some, while energy is infinite", 5, kSource, kNow + 1, false, 5, 1, {}},
        {"none, once infinite energy has run out", 0, kSource, kNow, false, 0, 0, {1}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Energy().SetValue(each.energy);
        Var::Get<LongVariable>("InfiniteEnergyDeadline")->SetValue(each.infiniteUntil);
        m_Selected = each.selected;
        const auto box = Place("Crate1", kSource);
        if (each.charged) box->AddComponent<SuperChargedEffect>();
        Tap(1);
        EXPECT_EQ(m_Spawned.size(), each.spawned);
        EXPECT_EQ(Energy().Value(), each.energyAfter);
        EXPECT_EQ(m_Missing, each.missing);
        // A box that gave one item still has two left and stays on the slot, so it has to go
        // before the next case places its own.
        ItemManager::DestroyItem(box);
        m_Spawned.clear(), m_Missing.clear();
    }
}

TEST_F(BoardBoxAndChestTest, OnTheBoardTheFirstTapOnABoxWithoutEnergyAsksForItAndSelectsTheBox) {
    // The real selection manager takes over here, so clicks change the selection themselves and
    // m_Selected is not set.
    const BoardSelectionManager& selection = SelectLikeTheBoard();
    Place("Crate1", kSource);

    Energy().SetValue(0);
    Click(kSource);
    EXPECT_THAT(m_Missing, ElementsAre(1));
    EXPECT_EQ(selection.SelectedSlot(), Slot(kSource));
    // The box finds the energy missing before it asks for a spawn, so no request is sent at all.
    EXPECT_EQ(m_SpawnsAsked, 0);

    // With energy, the first tap only selects: the spawn it asks for is refused, and the energy stays.
    Click(1);
    Energy().SetValue(1);
    Click(kSource);
    EXPECT_EQ(m_SpawnsAsked, 1);
    EXPECT_THAT(m_Spawned, IsEmpty());
    EXPECT_EQ(Energy().Value(), 1);
    Click(kSource);
    EXPECT_THAT(m_Spawned, ElementsAre("Tea 1"));
    EXPECT_EQ(Energy().Value(), 0);
    // Still the single entry from the first click: neither the refused spawn nor the granted one
    // asked for energy.
    EXPECT_THAT(m_Missing, ElementsAre(1));
}

TEST_F(BoardBoxAndChestTest, AClosedChestMergesButOneThatOpensOrIsOpenMergesWithNothing) {
    Place("Chest1", kSource);
    Place("Chest1", 1);
    EXPECT_EQ(MergeOnto(1, kSource), EventResult::Success);
    EXPECT_EQ(Description(), "Level 1. Merge to get next level or open to claim items!");
    Place("Chest2", 2);
    EXPECT_EQ(Description(2), "Max Level. Open to claim items!");

    ChestOf()->Open();
    EXPECT_EQ(MergeOnto(1, kSource), EventResult::Canceled);
    // The opening chest is now the one being dragged, and the event is sent to its own components
    // rather than to the target's. Both sides of a merge can refuse it.
    const auto dropped = MergeEvent::Get(Slot(kSource), Slot(1));
    Slot(kSource)->GetItem()->SendToComponents(*dropped);
    EXPECT_EQ(dropped->result, EventResult::Canceled) << "nor can it be dropped onto another chest";
    EXPECT_EQ(Description(), "Level 1. Chest will open in:\n<sprite name=TIMER> <u>00:10:00</u>");
}

TEST_F(BoardBoxAndChestTest, AChestOpensOverItsTimeWithARingAndEvenWhileTheGameIsClosed) {
    std::vector<float> rings;
    Listen<CreateTimerEvent>([&](auto& evt) { rings.push_back(evt.percentage); }, {}, Channel::kBoard);
    Place("Chest1", kSource);
    Tap(2);
    EXPECT_THAT(m_Spawned, IsEmpty()) << "a closed chest gives nothing";
    ASSERT_EQ(Actions().size(), 1U);
    // A copy, kept so that the same button can be pressed again after the chest has begun to open.
    const SlotAction open = Actions()[0];
    EXPECT_EQ(open.Name, "OPEN");
    EXPECT_EQ(open.Id, SlotAction::kOpenChest);
    EXPECT_EQ(open.TutorialId, 50);
    open.Action();
    EXPECT_THAT(rings, ElementsAre(1.0F));
    EXPECT_EQ(ChestOf()->Counter().RemainingTime(), kOpening);
    Pass(1000);
    open.Action();
    // A restart would put the full 600,000 back; 599,000 shows that the countdown ran on.
    EXPECT_EQ(ChestOf()->Counter().RemainingTime(), kOpening - 1000) << "a button left on screen starts nothing anew";
    Tap(1);
    EXPECT_THAT(m_Spawned, IsEmpty()) << "an opening chest gives nothing";

    // Together with the second already passed this makes 599,000 ms, one second short of the
    // opening time. The next 1,000 complete it.
    Pass(kOpening - 2000);
    EXPECT_EQ(ChestOf()->State(), State::Started);
    Pass(1000);
    EXPECT_EQ(ChestOf()->State(), State::Completed);
    EXPECT_TRUE(Slot(kSource)->Background()->Enabled()) << "an open chest shows that it gives";
    EXPECT_THAT(Actions(), IsEmpty());
    EXPECT_EQ(Description(), "Level 1. Tap to create new items!");

    // Another chest, closed for a quarter of an hour once it has started to open.
    ItemManager::DestroyItem(Slot(kSource)->GetItem());
    Place("Chest1", kSource);
    ChestOf()->Open();
    // Saved right after opening, with the full ten minutes to go. Moving the clock on by fifteen
    // before loading leaves the countdown overdue by five.
    const std::string record = JsonSerialization::Serialize(*Slot(kSource)->GetItem());
    ItemManager::DestroyItem(Slot(kSource)->GetItem());
    GameTime().SetValue(GameTime().Value() + 15 * kMinute);
    Load(record);
    // Loading alone does not complete the chest; the overdue countdown is noticed within the
    // frames that follow.
    EXPECT_EQ(ChestOf()->State(), State::Started);
    Frames(3);
    EXPECT_EQ(ChestOf()->State(), State::Completed);
}

TEST_F(BoardBoxAndChestTest, AnOpenChestGivesForFreeUntilItIsEmptyAndGone) {
    // With no energy at all, any charge for a spawn would show up in m_Missing.
    Energy().SetValue(0);
    Place("Chest1", kSource);
    ChestOf()->Open();
    Pass(kOpening);
    Tap(2);
    EXPECT_EQ(ChestOf()->spawnCount, 1);
    const std::string record = JsonSerialization::Serialize(*Slot(kSource)->GetItem());
    ItemManager::DestroyItem(Slot(kSource)->GetItem());
    Load(record);
    // Read before any frame has run, so the state comes from the record and not from a countdown
    // that finishes after loading.
    EXPECT_EQ(ChestOf()->State(), State::Completed) << "saved open";
    Tap(1);
    EXPECT_EQ(At(kSource), ".");
    // The third item was given by the reloaded chest. That it is Tea 1 shows that the record also
    // keeps how far the starting items had been used; otherwise Tea 2 would come again.
    EXPECT_THAT(m_Spawned, ElementsAre("Tea 2", "Tea 1", "Tea 1"));
    EXPECT_THAT(m_Missing, IsEmpty());
    EXPECT_EQ(UsedUpReports(), 1);
}

TEST_F(BoardBoxAndChestTest, AChestWithNothingToGiveAtAGrantedTapIsUsedUp) {
    // Both lists are exhausted: index 1 lies past the single starting item, and there are no other
    // items. The tap is still granted, and the chest must go rather than stay behind with nothing
    // to give.
    Load(R"({"m_TemplateId":802,"m_InstanceComponents":[{"$type":"BoardManagement.Components.ChestSource, GameLogic",
        "startingItemIndex":1,"startingItems":[{"m_TemplateId":101,"m_InstanceComponents":[]}],"items":[],
        "m_CountdownState":5}]})");
    Tap(1);
    EXPECT_EQ(At(kSource), ".");
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "No item to spawn found for item Big Chest"), 1);
    EXPECT_EQ(UsedUpReports(), 1);
}

TEST_F(BoardBoxAndChestTest, TheFirstSkipIsFreeAndLaterOnesWantAnAdWhoseLateRewardDoesNothing) {
    std::vector<Action> watched;
    std::vector<std::string> ads;
    Listen<Advertisement::RequestRewardedAdEvent>([&](auto& evt) {
        ads.push_back(fmt::format("{} {}", evt.name, evt.timeoutSeconds));
        // Keeping the callback instead of calling it lets the test choose when the ad counts as
        // watched, even after the chest is gone.
        watched.push_back(evt.onSuccess);
    });
    Place("Chest1", kSource);
    ChestOf()->Open();
    auto skip = Actions().at(0);
    EXPECT_EQ(skip.Name, "SKIP");
    EXPECT_EQ(skip.Id, SlotAction::kSkipChestOpening);
    EXPECT_EQ(skip.TutorialId, 55);
    EXPECT_FALSE(skip.Icon) << "no ad the first time";
    skip.Action();
    EXPECT_EQ(ChestOf()->State(), State::Completed);
    EXPECT_FALSE(ChestOf()->Counter().IsActive());
    EXPECT_THAT(ads, IsEmpty());

    // The free skip is used up for all chests and not per chest, so this new one already wants an
    // ad.
    Place("Chest1", 1);
    ChestOf(1)->Open();
    Actions(1).at(0).Action();
    EXPECT_THAT(ads, ElementsAre("chest_skip 3"));
    EXPECT_EQ(ChestOf(1)->State(), State::Started) << "until the ad has been watched";
    watched.at(0)();
    EXPECT_EQ(ChestOf(1)->State(), State::Completed);

    Place("Chest1", 2);
    // This shared pointer keeps the component alive after its item is destroyed, so its state can
    // still be read when the late reward arrives.
    const auto chest = ChestOf(2);
    chest->Open();
    Actions(2).at(0).Action();
    ItemManager::DestroyItem(Slot(2)->GetItem());
    watched.at(1)();
    EXPECT_EQ(chest->State(), State::Started) << "the chest had gone when the reward came";
    EXPECT_EQ(At(2), ".");
}

}  // namespace
}  // namespace BoardManagement
