/*
 * Taps, waits and reloads drive a source that holds a limited number of spawns and gets them back
 * a third at a time. A test puts the source on slot 0, from its template or from a JSON record,
 * takes items out with Spawn and moves the game clock with Pass. Results are read from the source
 * itself and from the events and log lines that the base fixture collects. The expected numbers
 * rest on a capacity of 20, whose third is 6, and on a recharge of 300 seconds.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "board/boosters/DropBoosters.h"
#include "board/components/Locked.h"
#include "board/sources/ISuperChargedEffect.h"
#include "board/sources/SourcesTest.h"
#include "events/records/AdEvents.h"
#include "events/records/SceneEvents.h"
#include "events/settings/GlobalSettings.h"

namespace BoardManagement {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Adds a kiosk to the machines of the base. The static readers look at slot 0 afresh on each call,
// so a source must be there; once it is destroyed, a test has to hold the item itself.
class BoardRechargeableSourceTest : public SourcesTest {
protected:
    /// A template that is authored full.
    static constexpr int kFullKiosk = 501;

    BoardRechargeableSourceTest() {
        WriteContent("data/Items/Kiosk.yaml", R"(
- {name: Chain, ItemChain: {id: 5, visibleName: Kiosk}}
- name: Kiosk1
  ItemTemplate:
    id: 501
    visibleName: Kiosk
    m_Components:
      - ChainMember: {chain: Items/Kiosk/Chain, level: 1}
      - RechargeableSource: {spawnCount: 20, spawnCountRemaining: 20, items: [Items/Tea/Tea1]}
)");
    }

    /// Taps the source as often as that, and clears the board after each spawn.
    void Spawn(int times) {
        // Slot 0 holds the source, so the sweep starts at 1. Without the sweep a long run would
        // fill the board, and a tap with no free slot gives nothing. Refused taps count towards
        // `times` as well.
        for (int i = 0; i < times; ++i) {
            Click(kSource);
            for (int slot = 1; slot < static_cast<int>(Grid().GetSlots().size()); ++slot) {
                if (Slot(slot)->HasItem()) ItemManager::DestroyItem(Slot(slot)->GetItem());
            }
        }
    }

    static int Remaining() { return SourceOf()->spawnCountRemaining; }
    static int64_t Countdown() { return SourceOf()->Counter().RemainingTime(); }

    static std::vector<SlotAction> Actions() {
        std::vector<SlotAction> actions;
        Slot(kSource)->GetItem()->GetItemActions(actions);
        return actions;
    }
    static std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (const SlotAction& action : Actions()) labels.push_back(action.Name);
        return labels;
    }

    /// An empty Machine1 whose countdown has this much left.
    static void LoadEmpty(int64_t remainingTime) { Load(Machine(0, true, kNow, remainingTime)); }
};

// The countdown grows with what is missing: 1 spawn gone means one third of the time, 9 gone two
// thirds, 15 gone three, and 20 gone still three. An empty source waits out the full three thirds
// for its first 6, then gets 6 more per third: 12, 18, and a last step that stops at 20 instead of
// 24.
TEST_F(BoardRechargeableSourceTest, TheCapacityRunsDownInThirdsAndComesBackAThirdAtATime) {
    std::vector<float> rings;
    Listen<CreateTimerEvent>([&](auto& evt) { rings.push_back(evt.percentage); }, {}, Channel::kBoard);
    Place("Machine1", kSource);
    const struct {
        int spawns;
        int remaining;
        int64_t countdown;
    } spawns[] = {{1, 19, kThird}, {8, 11, 2 * kThird}, {6, 5, 3 * kThird}, {5, 0, 3 * kThird}};
    for (const auto& each : spawns) {
        Spawn(each.spawns);
        EXPECT_EQ(Remaining(), each.remaining);
        EXPECT_EQ(Countdown(), each.countdown);
    }
    EXPECT_EQ(m_Spent.size(), 20U);
    EXPECT_THAT(rings, ElementsAre(1.0F)) << "only once it is empty";
    EXPECT_FALSE(Slot(kSource)->Background()->Enabled());
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Analytics: empty_espresso_machine"), 1);

    Spawn(1);
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Spawn count remaining = 0"), 1);
    EXPECT_EQ(m_Spawned.size(), 20U);

    const struct {
        int64_t after;
        int remaining;
    } refills[] = {{3 * kThird - 1000, 0}, {1000, 6}, {kThird, 12}, {kThird, 18}, {kThird, kCapacity}};
    for (const auto& each : refills) {
        Pass(each.after);
        EXPECT_EQ(Remaining(), each.remaining);
    }
    EXPECT_TRUE(Slot(kSource)->Background()->Enabled());
    EXPECT_FALSE(SourceOf()->Counter().IsActive());
}

// Dimness goes with being empty, not with the tap that emptied the source, so one restored from
// its record looks the same. The first third to come back is enough for full colour and the pulse.
TEST_F(BoardRechargeableSourceTest, TheIndicatorOfAnEmptySourceIsDimAndStillEvenAfterALoad) {
    constexpr Color kDim{0.75F, 0.75F, 0.75F, 0.9F};
    Load(Machine(1));
    Frames(2);
    Spawn(1);
    EXPECT_EQ(IndicatorOf(kSource)->Image()->GetColor(), kDim);
    EXPECT_FALSE(Pulses(kSource));

    const std::string record = JsonSerialization::Serialize(*Slot(kSource)->GetItem());
    ItemManager::DestroyItem(Slot(kSource)->GetItem());
    Load(record);
    Frames(2);
    EXPECT_EQ(IndicatorOf(kSource)->Image()->GetColor(), kDim);
    EXPECT_FALSE(Pulses(kSource));

    Pass(3 * kThird);
    EXPECT_EQ(IndicatorOf(kSource)->Image()->GetColor(), Color::White());
    EXPECT_TRUE(Pulses(kSource));

    ItemManager::DestroyItem(Slot(kSource)->GetItem());
    // Pass has moved the clock, so the record is dated from the current time. Its wait has just
    // run out, which makes one refill of 6 due; dating it from kNow would make more due.
    Load(Machine(0, true, TimeManagement::TimeManager::GetTime() - kThird, kThird));
    Frames(2);
    EXPECT_EQ(Remaining(), 6) << "refilled while the game was closed";
    EXPECT_EQ(IndicatorOf(kSource)->Image()->GetColor(), Color::White());
    EXPECT_TRUE(Pulses(kSource));
}

// The record holds the time of the last tick, so the 99 seconds that pass while the item does not
// exist come off the countdown: 100,000 - 99,000 leaves 1000. The last second then brings 19 to
// 20, not to 25.
TEST_F(BoardRechargeableSourceTest, TheSavedCountAndCountdownGoOnWhereTheyStopped) {
    std::vector<bool> saves;
    Listen<ForceSerializeBoardSlotEvent>([&](auto& evt) { saves.push_back(evt.Notify); }, {}, Channel::kBoard);
    Place("Machine1", kSource);
    Spawn(1);
    EXPECT_THAT(saves, ElementsAre(false));

    const std::string record = JsonSerialization::Serialize(*Slot(kSource)->GetItem());
    ItemManager::DestroyItem(Slot(kSource)->GetItem());
    Pass(kThird - 1000);
    Load(record);
    Frames(2);
    EXPECT_EQ(Remaining(), 19);
    EXPECT_EQ(Countdown(), 1000);
    saves.clear();
    Pass(1000);
    EXPECT_EQ(Remaining(), kCapacity);
    EXPECT_THAT(saves, ElementsAre(false, true)) << "the tick, then the refill";
}

// Ten minutes are 600 seconds: the wait of 300 gives 6, and the thirds at 400, 500 and 600 give
// 12, 18 and 20, hence four log lines. Loading by itself refills nothing; the catching up happens
// in the frames that follow.
TEST_F(BoardRechargeableSourceTest, AnEmptySourceCatchesUpOnEveryThirdThatPassedWhileTheGameWasClosed) {
    Load(Machine(0, true, kNow - 10 * kMinute, 3 * kThird));
    EXPECT_EQ(Remaining(), 0);
    Frames(2);
    EXPECT_EQ(Remaining(), kCapacity);
    EXPECT_FALSE(SourceOf()->Counter().IsActive());
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Complete recharge"), 4);
}

// For Machine1 a saved -1 becomes 20, 25 is cut to 20 and 7 is kept. The kiosk's template sets a
// `spawnCountRemaining` of its own, and there the saved 7 gives way to 20.
TEST_F(BoardRechargeableSourceTest, ARestoredCountIsFilledOrCappedByTheTemplate) {
    const struct {
        int templateId;
        int saved;
        int restored;
    } cases[] = {{201, -1, kCapacity}, {201, 25, kCapacity}, {201, 7, 7}, {kFullKiosk, 7, kCapacity}};
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} {}", each.templateId, each.saved));
        Load(fmt::format(
            R"({{"m_TemplateId":{},"m_InstanceComponents":[{{)"
            R"("$type":"BoardManagement.Components.RechargeableSource, GameLogic","spawnCountRemaining":{}}}]}})",
            each.templateId, each.saved));
        EXPECT_EQ(Remaining(), each.restored);
        ItemManager::DestroyItem(Slot(kSource)->GetItem());
    }
}

// Missing energy is reported whether or not the source is selected, but a Locked source neither
// spawns nor asks. Infinite energy holds while the deadline is later than the clock, so kNow + 1
// still grants a spawn and kNow does not.
TEST_F(BoardRechargeableSourceTest, EnergyIsAskedForByEveryTapOnAnUncoveredSourceThatLacksIt) {
    const struct {
        const char* name;
        int energy;
        int64_t infiniteUntil;
        int selected;
        bool covered;
        size_t spawned;
        std::vector<int> missing;
    } cases[] = {
        {"enough", 1, 0, kSource, false, 1, {}},
        {"too little", 0, 0, kSource, false, 0, {1}},
        {"too little on the first tap", 0, 0, 1, false, 0, {1}},
        {"too little but infinite", 0, kNow + 1, kSource, false, 1, {}},
        {"too little and infinite no more", 0, kNow, kSource, false, 0, {1}},
        {"covered", 0, 0, kSource, true, 0, {}},
        {"covered with enough", 1, 0, kSource, true, 0, {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Energy().SetValue(each.energy);
        Var::Get<LongVariable>("InfiniteEnergyDeadline")->SetValue(each.infiniteUntil);
        m_Selected = each.selected;
        const auto source = Place("Machine1", kSource);
        if (each.covered) source->AddComponent<Locked>();
        Spawn(1);
        EXPECT_EQ(m_Spawned.size(), each.spawned);
        EXPECT_EQ(m_Spent.size(), each.spawned) << "the resource manager takes nothing while energy is infinite";
        EXPECT_EQ(m_Missing, each.missing);
        EXPECT_EQ(m_Log.Take(LogLevel::Message, "Not enough energy"), static_cast<int>(each.missing.size()));
        ItemManager::DestroyItem(source);
        m_Spawned.clear(), m_Spent.clear(), m_Missing.clear();
    }
}

// Here the board's own manager decides, and the order matters: energy is checked before a slot is
// asked for, and the tap selects in either case. The refused tap uses up no item, so the granted
// ones still begin with Tea 3.
TEST_F(BoardRechargeableSourceTest, OnTheBoardTheFirstTapAsksForMissingEnergyAndSelectsButOnlyTheNextOnesSpawn) {
    const BoardSelectionManager& selection = SelectLikeTheBoard();
    Place("Machine1", kSource);
    const std::string source = "Screen/Board/Slot0";

    Energy().SetValue(0);
    Tap(source);
    EXPECT_THAT(m_Missing, ElementsAre(1)) << "the popup opens on the very first tap";
    EXPECT_EQ(selection.SelectedSlot(), Slot(kSource));
    EXPECT_EQ(m_SpawnsAsked, 0) << "without energy the board is not asked for a slot";
    Tap(source);
    EXPECT_THAT(m_Missing, ElementsAre(1, 1));

    // With energy, the first tap on the source asks to spawn, and is refused because it was not yet selected.
    Tap("Screen/Board/Slot1");
    Energy().SetValue(2);
    Tap(source);
    EXPECT_EQ(m_SpawnsAsked, 1);
    EXPECT_THAT(m_Spawned, IsEmpty());
    EXPECT_EQ(selection.SelectedSlot(), Slot(kSource));
    Tap(source);
    Tap(source);
    EXPECT_THAT(m_Spawned, ElementsAre("Tea 3", "Tea 2"));
    EXPECT_THAT(m_Missing, ElementsAre(1, 1));
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Not enough energy"), 2);
}

// The count goes from 2 to 1, stays at 1 for the tap without energy, then reaches 0, which takes
// the effect away. Free spawns still use up capacity.
TEST_F(BoardRechargeableSourceTest, ASuperchargedSourceSpawnsForFreeUntilItRunsEmpty) {
    Load(Machine(2));
    SourceOf()->Item()->AddComponent<SuperChargedEffect>();
    Spawn(1);
    EXPECT_THAT(m_Spent, IsEmpty());
    Energy().SetValue(0);
    Spawn(1);
    EXPECT_THAT(m_Missing, ElementsAre(1)) << "it spawns for free, but not without energy";

    Energy().SetValue(1);
    Spawn(1);
    EXPECT_EQ(Remaining(), 0);
    EXPECT_FALSE(Slot(kSource)->GetItem()->HasComponent<ISuperChargedEffect>());
}

// The listener destroys the source in the middle of its own spawn. A countdown started after that
// would run for an item that is on no slot. Its ticks would show as saves, so the third that
// passes must bring none.
TEST_F(BoardRechargeableSourceTest, ASourceThatItsSpawnTakesAwayStartsNoCountdown) {
    // As a sold item is kept for its undo.
    const auto item = Place("Machine1", kSource);
    Listen<SourceSpawnEvent>([&](auto&) { ItemManager::DestroyItem(item); });
    int saves = 0;
    Listen<ForceSerializeBoardSlotEvent>([&](auto&) { ++saves; }, {}, Channel::kBoard);
    Spawn(1);
    EXPECT_EQ(m_Spent.size(), 1U) << "the item was given all the same";
    EXPECT_FALSE(item->GetComponent<RechargeableSource>()->Counter().IsActive());
    saves = 0;
    Pass(kThird);
    EXPECT_EQ(saves, 0);
}

TEST_F(BoardRechargeableSourceTest, WithInstantRechargeASourceNeverRunsEmpty) {
    Resources::Load<GlobalSettings>("Settings/GlobalSettings")->InstantRechargeEnabled = true;
    Place("Machine1", kSource);
    Spawn(kCapacity + 1);
    EXPECT_EQ(Remaining(), kCapacity);
    EXPECT_EQ(m_Spawned.size(), static_cast<size_t>(kCapacity + 1));
}

TEST_F(BoardRechargeableSourceTest, AnEmptySourceSaysHowLongItWaits) {
    LoadEmpty(3 * kThird);
    std::string text;
    EXPECT_TRUE(Slot(kSource)->GetDescriptionText(text));
    EXPECT_EQ(text, "Level 1. Merge or wait to get items:\n<sprite name=TIMER> <u>00:05:00</u>");
}

// The free skip is offered alone and gives two thirds, 2 * 6 = 12, leaving one third to wait for.
// Once it has been used, the next empty source shows the paid pair.
TEST_F(BoardRechargeableSourceTest, TheFirstSkipIsFreeAndTaught) {
    std::vector<int> recharged;
    // Reading the count inside the event proves the order: an event sent before the refill would
    // record 0.
    Listen<SourceRechargedEvent>([&](auto&) { recharged.push_back(Remaining()); });
    LoadEmpty(90'000);
    const auto actions = Actions();
    ASSERT_EQ(actions.size(), 1U);
    EXPECT_EQ(actions[0].Name, "SKIP");
    EXPECT_EQ(actions[0].Id, SlotAction::kSkipRechargeGem);
    EXPECT_TRUE(actions[0].TutorialHand);
    EXPECT_EQ(actions[0].TutorialId, 30);

    actions[0].Action();
    EXPECT_EQ(Remaining(), 12);
    EXPECT_EQ(Countdown(), kThird) << "the next third is on its way";
    EXPECT_THAT(recharged, ElementsAre(12)) << "announced once it has capacity, as every skip is";
    EXPECT_THAT(Actions(), IsEmpty());
    actions[0].Action();
    EXPECT_EQ(Remaining(), 12) << "a source with capacity skips nothing";

    ItemManager::DestroyItem(Slot(kSource)->GetItem());
    LoadEmpty(90'000);
    EXPECT_THAT(Labels(), ElementsAre("SKIP 1", "SKIP")) << "later, the paid skips";
}

// The price rounds up: 300 seconds cost 1, 301 seconds 2, 59 minutes 12 (from 11.8) and 61 minutes
// 13 (from 12.2). The bare "SKIP" asks for an ad instead; it is there at 59 minutes and gone at
// 61.
TEST_F(BoardRechargeableSourceTest, ThePaidSkipCostsADiamondForEachStartedFiveMinutes) {
    SerializationContext::Default().SetBool("recharge_tuto_shown", true);
    const struct {
        int64_t left;
        std::vector<std::string> labels;
    } cases[] = {
        {90'000, {"SKIP 1", "SKIP"}},        {300'000, {"SKIP 1", "SKIP"}}, {301'000, {"SKIP 2", "SKIP"}},
        {59 * kMinute, {"SKIP 12", "SKIP"}}, {61 * kMinute, {"SKIP 13"}},
    };
    for (const auto& each : cases) {
        LoadEmpty(each.left);
        EXPECT_EQ(Labels(), each.labels) << each.left;
        ItemManager::DestroyItem(Slot(kSource)->GetItem());
    }
}

// A refused payment leads to the shop and refills nothing, while an accepted one refills at once.
// Asking for the ad refills nothing either until its success callback runs, which is why the test
// keeps that callback and calls it later.
TEST_F(BoardRechargeableSourceTest, APaidSkipRefillsTwoThirdsOnlyOnceItIsPaid) {
    SerializationContext::Default().SetBool("recharge_tuto_shown", true);
    std::vector<std::string> heard;
    Listen<SourceRechargedEvent>([&](auto&) { heard.push_back(fmt::format("recharged at {}", Remaining())); });
    Listen<SceneManagement::SceneChangeRequestEvent>([&](auto&) { heard.emplace_back("shop"); });
    Action onWatched;
    Listen<Advertisement::RequestRewardedAdEvent>([&](auto& evt) {
        heard.push_back(fmt::format("ad {} {}", evt.name, evt.timeoutSeconds));
        onWatched = evt.onSuccess;
    });

    LoadEmpty(90'000);
    m_Pays = false;
    Actions().at(0).Action();
    EXPECT_EQ(Remaining(), 0);
    m_Pays = true;
    Actions().at(0).Action();
    EXPECT_EQ(Remaining(), 12);
    // The refused payment is listed too, as the fixture notes a spending before it answers. Both
    // cost 1, the price of 90 seconds.
    EXPECT_THAT(m_Spent, ElementsAre("4 1", "4 1"));

    ItemManager::DestroyItem(Slot(kSource)->GetItem());
    LoadEmpty(90'000);
    Actions().at(1).Action();
    EXPECT_EQ(Remaining(), 0);
    onWatched();
    EXPECT_EQ(Remaining(), 12);
    EXPECT_THAT(heard, ElementsAre("shop", "recharged at 12", "ad recharge 1", "recharged at 12"));
}

// A third of 2 is 0 in whole numbers, so no refill would add a spawn. Loading the template has to
// fail with an error that names the smallest count.
TEST_F(BoardRechargeableSourceTest, ASourceThatCouldNeverRefillIsRefused) {
    WriteContent("data/Items/Small.yaml", R"(
- {name: Chain, ItemChain: {id: 3, visibleName: Small}}
- {name: Small1, ItemTemplate: {id: 301, visibleName: Small, m_Components: [
    ChainMember: {chain: Items/Small/Chain, level: 1}, RechargeableSource: {spawnCount: 2, items: [Items/Tea/Tea1]}]}}
)");
    EXPECT_THAT(ContentErrorOf([] { Resources::Load<ItemTemplate>("Items/Small/Small1"); }),
                testing::HasSubstr("at least 3"));
}

}  // namespace
}  // namespace BoardManagement
