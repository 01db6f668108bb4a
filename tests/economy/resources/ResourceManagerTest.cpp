/*
 * Checks the manager that keeps gold, diamonds and energy: earning and spending, energy that comes
 * back with game time, catching up after the game was closed, infinite energy and the developer
 * menu. The tests send events or call the Resource helpers, then read the variables, the stored
 * due time and the labels. Launch builds the scene, Pass moves the clock by one frame, Settle
 * finishes the tweens without moving game time, and RelaunchAfter restarts the game from what was
 * stored. A timer is read after Pass, and the panel's visibility after Settle.
 */
#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "economy/EconomyTest.h"
#include "economy/resources/ResourceManager.h"
#include "economy/resources/ResourceManagerScene.h"
#include "engine/content/Resources.h"
#include "engine/device/DeviceClock.h"
#include "engine/text/Text.h"
#include "events/accessors/Resource.h"
#include "shell/developer/ContextMenuManager.h"
#include "shell/time/TimeManager.h"

namespace ResourceManagement {
namespace {

using LevelProgression::GainExperienceEvent;
using LevelProgression::LevelUpEvent;
using testing::ElementsAre;
using TimeManagement::TimeManager;

// Times are in milliseconds, as the game time is; this is the default two minutes for one energy.
constexpr int64_t kInterval = 120'000;
constexpr int64_t kMinute = 60'000;
// Energy stops coming back here, but a balance may lie above it: 120 stays 120 in the catch-up
// cases.
constexpr int kCap = 100;
constexpr std::string_view kSpentKey = "spent_energy_since_last_level";

/// The energy of the top bar, the developer menu, and the manager, on a game clock that moves only when the test says
/// so. The settings are the defaults: one energy every two minutes, up to 100.
class ResourceManagerTest : public Testing::EconomyTest<> {
protected:
    ResourceManagerTest() {
        WriteContent("data/Events.yaml", "- {name: DebugOptionsEventResources, GameEvent: {}}");
        // Each entry of the developer menu is made from this blueprint. It needs the Button for
        // the taps and the Text from which the test reads the entry.
        WriteContent("blueprints/entry.yaml", R"(
            rect: {size: [600, 100]}
            components: [Image, Button]
            children: [{name: Label, components: [Text]}])");
    }

    void SetUp() override { Launch(); }

    /// The scene, and the frames up to the manager's catch-up, in which no time passes.
    void Launch() {
        // Comes before the scene, because the manager's timer runs on the time that this singleton
        // gives.
        TimeManager::CreateSingletonInstance();
        AddScene(std::string(R"(
- {name: Input, components: [InputDispatcher]}
- name: Menu
  components:
    - Canvas: {enabled: false}
    - GraphicRaycaster
    - ContextMenuManager: {buttonBlueprint: entry, container: ./List, canvas: .}
  children:
    - name: List
      rect: {size: [600, 0]}
      components: [VerticalLayoutGroup, ContentSizeFitter: {verticalFit: PreferredSize}])") +
                 std::string(kResourceManagerNodes));
        Step(5, 0);
    }

    /// Kills the game, and launches it this much later.
    void RelaunchAfter(int64_t milliseconds) {
        // The start time is worked out from the clock of the running game, so it has to be set
        // before Relaunch. Nothing is saved here: a test that changes a balance itself first plays
        // a frame or saves the store.
        m_Options.unixMilliseconds = DeviceClock::Get().UnixMilliseconds() + milliseconds;
        Relaunch();
        Launch();
    }

    /// One frame, at the start of which the device's clock is this much further on.
    void Pass(int64_t milliseconds) {
        Clock().Jump(std::chrono::milliseconds(milliseconds));
        // The frame itself lasts 0 seconds, so the game time moves but no tween does. That is why
        // Settle often follows.
        Step(1, 0);
    }

    /// Plays the panel's tweens to their end while the device's clock, and so the game time, stands still.
    void Settle() {
        constexpr int64_t kFrame = 200;
        for (int i = 0; i < 2; ++i) {
            // The clock goes back 200 ms and the frame of 0.2 seconds brings it forward again, so
            // the sum is zero while the tweens advance. Two such frames give them 0.4 seconds.
            Clock().Jump(std::chrono::milliseconds(-kFrame));
            Step(1, kFrame / 1000.0);
        }
    }

    // The cast holds as long as the fixture runs on a simulated clock, as it must for Pass and
    // Settle to move the time.
    static SimulatedClock& Clock() { return static_cast<SimulatedClock&>(DeviceClock::Get()); }
    static IntVariable& Energy() { return *Var::Get<IntVariable>("Energy"); }
    // A balance is found by the name of its resource type, so ResourceType::None has none.
    static IntVariable& Balance(ResourceType type) { return *Var::Get<IntVariable>(EnumName(type)); }
    // The time left until the next energy. It is negative when the due time has already passed.
    static int64_t StoredDueIn() {
        return SerializationContext::Default().GetLong(ResourceManager::kNextEnergyEarnTimeKey) -
               TimeManager::GetTime();
    }

    static std::string TimerText() { return Get<Text>("Energy/Timer/Label").GetText(); }
    // The panel is hidden by scaling it down, not by deactivating it, so this is reliable once the
    // tween has ended.
    static bool IsTimerShown() { return Node("Energy/Timer").GetTransform().LocalScale().x > 0.5F; }
    /// What the energy label reads, and whether it is turned on its side.
    static std::string EnergyLabel() {
        const auto& label = Get<Text>("Energy/Label");
        // While energy is infinite the label reads "8" turned on its side, which looks like the
        // sign for infinity.
        const bool isTurned = label.GetTransform().LocalEulerAngles().z > 45;
        return label.GetText() + (isTurned ? " turned" : "");
    }
};

TEST_F(ResourceManagerTest, EarnsAndSpendsEveryBalanceAndSavesEachChangeAtOnce) {
    for (const ResourceType type : {ResourceType::Gold, ResourceType::Diamond, ResourceType::Energy}) {
        IntVariable& balance = Balance(type);
        balance.SetValue(10);
        // 10 plus 5 makes 15, which can be spent to the last unit. One more is canceled and must
        // leave the balance at 0, not at -1.
        EXPECT_EQ(EarnResourceEvent::Get(type, 5).SendGlobal()->result, EventResult::Success);
        EXPECT_TRUE(Resource::TrySpend(type, 15));
        EXPECT_EQ(SpendResourceEvent::Get(type, 1).SendGlobal()->result, EventResult::Canceled);
        EXPECT_EQ(balance.Value(), 0) << EnumName(type);

        // 5 added to one below the largest 32-bit value has to stop at that value and not wrap
        // round to a negative one.
        balance.SetValue(std::numeric_limits<int32_t>::max() - 1);
        Resource::Earn(type, 5);
        EXPECT_EQ(balance.Value(), std::numeric_limits<int32_t>::max()) << EnumName(type);
    }

    // The loop left gold at the largest value, where earning shows no change. Starting from a
    // stored 0 lets the 30 earned below be seen.
    Balance(ResourceType::Gold).SetValue(0);
    Variable::SavePrefsStore();
    // A game killed right after a purchase has paid for it.
    Resource::TrySpend(ResourceType::Diamond, 7);
    // One frame is all that lies between the purchase and the kill, with no call to save the
    // store.
    Step(1, 0);
    RelaunchAfter(0);
    EXPECT_EQ(Balance(ResourceType::Diamond).Value(), std::numeric_limits<int32_t>::max() - 7);
    Resource::Earn(ResourceType::Gold, 30);
    Step(1, 0);
    RelaunchAfter(0);
    EXPECT_EQ(Balance(ResourceType::Gold).Value(), 30);
}

TEST_F(ResourceManagerTest, ExperienceGoesOnToTheLevelsAndNoneIsNoResource) {
    std::vector<int> gained;
    Listen<GainExperienceEvent>([&](GainExperienceEvent& evt) { gained.push_back(evt.amount); });
    // The manager hands experience on as a GainExperienceEvent and leaves the result at None. This
    // scene has no level progression to take it, so the variable stays at 0.
    EXPECT_EQ(EarnResourceEvent::Get(ResourceType::Experience, 50).SendGlobal()->result, EventResult::None);
    EXPECT_THAT(gained, ElementsAre(50));
    EXPECT_EQ(Balance(ResourceType::Experience).Value(), 0);

    EXPECT_EQ(EarnResourceEvent::Get(ResourceType::None, 5).SendGlobal()->result, EventResult::None);
    EXPECT_FALSE(Resource::TrySpend(ResourceType::None, 0));
    // The earning and the spending each log the message once. A spend of 0 is refused too, because
    // the variable is looked for in any case.
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "Cannot find variable for resource type None"), 2);
}

TEST_F(ResourceManagerTest, ReportsEachDiamondSpendWithWhatItWasFor) {
    Balance(ResourceType::Gold).SetValue(50);
    Resource::TrySpend(ResourceType::Gold, 10, "shop");
    Resource::TrySpend(ResourceType::Energy, 10, "shop");
    // A new game has 20 diamonds, so a spend of 50 fails and reports nothing. The 10 and 4 below
    // fit into the 20.
    Resource::TrySpend(ResourceType::Diamond, 50, "shop");
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "gemspent"), 0);

    // Without a stated purpose the report says "unknown".
    Resource::TrySpend(ResourceType::Diamond, 10);
    Resource::TrySpend(ResourceType::Diamond, 4, "flashsale");
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Analytics: gemspent_unknown level=1 amount=10"), 1);
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Analytics: gemspent_flashsale level=1 amount=4"), 1);
}

TEST_F(ResourceManagerTest, CountsEveryDecreaseOfEnergyUntilTheNextLevel) {
    const auto spent = [] { return SerializationContext::Default().GetInt(kSpentKey, 0); };
    Resource::TrySpend(ResourceType::Energy, 3);
    Resource::Earn(ResourceType::Energy, 5);
    EXPECT_EQ(spent(), 3);
    // Lowering the variable directly counts like a spend, which makes 3 + 4 = 7. The earned 5 is
    // not taken off, and the refused spend of 1000 adds nothing.
    Energy().Add(-4);
    Resource::TrySpend(ResourceType::Energy, 1000);
    EXPECT_EQ(spent(), 7);

    LevelUpEvent::Get(1, 2).SendGlobal();
    EXPECT_EQ(spent(), 0);
    // The count starts again from 0 after the level-up and has to survive a restart.
    Resource::TrySpend(ResourceType::Energy, 2);
    Step(1, 0);
    RelaunchAfter(0);
    EXPECT_EQ(spent(), 2);
}

TEST_F(ResourceManagerTest, CatchesUpForTheTimeThatTheGameWasClosed) {
    constexpr int64_t kAway = 10 * kMinute;
    // So long ago that the intervals since are a multiple of 2^32.
    constexpr int64_t kLongAgo = kAway + kInterval - (int64_t{1} << 32) * kInterval;
    // In the second case the due time is 9.5 minutes past on return: four whole intervals plus the
    // one that was due make 5 energy, 90 to 95. The due time moves by the same five intervals, 10
    // minutes, so 30 seconds are left again. At or above the cap nothing is earned and the due
    // time stays put. One that is unreadable or more than an interval ahead is replaced by a whole
    // interval from now.
    const struct {
        int64_t dueIn;
        std::string_view storedDue;
        int64_t gameTime;
        int energy;
        int energyAfter;
        int64_t dueInAfter;
        /// Empty while the timer is hidden.
        std::string_view timer;
    } cases[] = {
        {30'000, "", 0, 95, kCap, 30'000, ""},
        {30'000, "", 0, 90, 95, 30'000, "00:30"},
        {-kAway, "", 0, kCap, kCap, -2 * kAway, ""},
        {30'000, "", 0, 120, 120, 30'000 - kAway, ""},
        // As after a game time that could not be read, and started again from 0.
        {10 * kInterval, "", 0, 90, 90, kInterval, "02:00"},
        {0, "soon", 0, 90, 90, kInterval, "02:00"},
        {kLongAgo, "", int64_t{1} << 52, 90, kCap, kLongAgo + 10 * kInterval - kAway, ""},
    };
    for (const auto& each : cases) {
        // 2^52 is more than 2^32 intervals of 120,000 ms, so even the due time of long ago remains
        // a positive number.
        if (each.gameTime) {
            // The jump's ticks come first, so that they store nothing over the due time below.
            Var::Get<LongVariable>("GameTime")->SetValue(each.gameTime);
            Step(1, 0);
        }
        Energy().SetValue(each.energy);
        const std::string due = std::to_string(TimeManager::GetTime() + each.dueIn);
        // The due time is written as text, which lets a case store "soon" where a number is
        // expected.
        SerializationContext::Default().SetString(ResourceManager::kNextEnergyEarnTimeKey,
                                                  each.storedDue.empty() ? due : each.storedDue);
        Variable::SavePrefsStore();
        Step(1, 0);
        RelaunchAfter(kAway);

        EXPECT_EQ(Energy().Value(), each.energyAfter) << each.energy;
        EXPECT_EQ(StoredDueIn(), each.dueInAfter) << each.energy;
        // The panel needs its tween to end before it can be judged; the stored due time is read
        // before that and does not depend on it.
        Settle();
        EXPECT_EQ(IsTimerShown() ? TimerText() : "", each.timer) << each.energy;
    }
}

TEST_F(ResourceManagerTest, RegeneratesUpToTheCapAndNotForTheTimeAtIt) {
    // The due time is kept a whole interval ahead from the start, even though the energy is full.
    EXPECT_EQ(StoredDueIn(), kInterval);
    Resource::TrySpend(ResourceType::Energy, 2);
    Pass(1000);
    Settle();
    EXPECT_TRUE(IsTimerShown());
    EXPECT_EQ(TimerText(), "01:59");

    // With the 1,000 ms before, this completes the interval: energy goes from 98 to 99 and the
    // timer starts again at two minutes.
    Pass(kInterval - 1000);
    EXPECT_EQ(Energy().Value(), 99);
    EXPECT_EQ(TimerText(), "02:00");
    Pass(1000);
    Resource::Earn(ResourceType::Energy, 1);
    Pass(1000);
    Settle();
    EXPECT_FALSE(IsTimerShown());

    // Ten minutes at the cap would be worth five energy. None of it may be paid after the spend,
    // so the first tick below the cap starts a whole new interval.
    Pass(10 * kMinute);
    Resource::TrySpend(ResourceType::Energy, 1);
    Pass(1000);
    Settle();
    EXPECT_EQ(Energy().Value(), 99);
    EXPECT_TRUE(IsTimerShown());
    EXPECT_EQ(StoredDueIn(), kInterval);
    EXPECT_EQ(TimerText(), "02:00") << "the panel comes in with the whole interval, not what it showed last";
    Pass(1000);
    EXPECT_EQ(TimerText(), "01:59");
    Pass(kInterval - 1000);
    EXPECT_EQ(Energy().Value(), kCap);
}

TEST_F(ResourceManagerTest, SavesTheEnergyThatItEarnsWithTheDueTimeThatItMoves) {
    Resource::TrySpend(ResourceType::Energy, 5);
    Pass(1000);
    // Together with the second before, exactly two intervals have passed, so 95 becomes 97.
    Pass(2 * kInterval - 1000);
    EXPECT_EQ(Energy().Value(), 97);
    // Neither lost nor earned again.
    RelaunchAfter(0);
    // The restart follows with no further frame, so the energy and its due time must have been
    // stored together. With the energy alone stored, the two would be earned again; with the due
    // time alone, they would be lost.
    EXPECT_EQ(Energy().Value(), 97);
}

TEST_F(ResourceManagerTest, InfiniteEnergyPaysEverySpendAndThenGivesTheLabelBack) {
    // Both ends matter: below the cap the timer goes back to the next energy when the grant ends,
    // at the cap it disappears.
    for (const int energy : {0, kCap}) {
        Energy().SetValue(energy);
        Step(1, 0);
        // The amount is in minutes: one second later the timer reads 09:59.
        EarnInfiniteEnergyEvent::Get(10).SendGlobal();
        Pass(1000);
        Settle();
        EXPECT_TRUE(IsTimerShown());
        EXPECT_EQ(TimerText(), "09:59");
        EXPECT_EQ(EnergyLabel(), "8 turned");
        // The spend succeeds even with an energy of 0, and the balance is left as it was.
        EXPECT_TRUE(Resource::TrySpend(ResourceType::Energy, 50));
        EXPECT_EQ(Energy().Value(), energy);

        // A new grant replaces the old one, even a shorter one.
        EarnInfiniteEnergyEvent::Get(2).SendGlobal();
        Pass(1000);
        EXPECT_EQ(TimerText(), "01:59");
        // Two minutes outlast the 01:59 that remain of the second grant. Had it been added to the
        // first, energy would still be infinite here.
        Pass(2 * kMinute);
        Settle();
        // Energy may have come back in the meantime, so the label is compared with the present
        // balance and not with the one at the start.
        EXPECT_EQ(EnergyLabel(), std::to_string(Energy().Value()));
        EXPECT_EQ(IsTimerShown(), energy < kCap);
        // One more than the balance is refused again, which shows that the grant is over for
        // spending too.
        EXPECT_FALSE(Resource::TrySpend(ResourceType::Energy, Energy().Value() + 1));
    }
}

TEST_F(ResourceManagerTest, ADelayedGainGainsNothingFromTheJumpThatFollows) {
    Resource::TrySpend(ResourceType::Energy, 10);
    Pass(1000);
    EXPECT_EQ(TimerText(), "01:59");
    // The delay moves the due time by 30 minutes, and the jump of the game time then uses up the
    // same 30. Just the second from Pass is left to count, so 01:59 becomes 01:58 and no energy is
    // earned. The event has to come before the jump, or the jump would be paid as waiting time.
    DelayNextEnergyEarnEvent::Get(30).SendGlobal();
    Var::Get<LongVariable>("GameTime")->Add(30 * kMinute);
    Pass(1000);
    EXPECT_EQ(TimerText(), "01:58");
    EXPECT_EQ(Energy().Value(), 90);
}

TEST_F(ResourceManagerTest, AnIntervalShorterThanAMillisecondIsOne) {
    // 0.000001 minutes are 0.06 ms, which is 0 in whole milliseconds. The manager takes 1 ms
    // instead, since it can't count by intervals of no length.
    WriteContent("data/Settings/GlobalSettings.yaml", "GlobalSettings: {EnergyEarnTimeIntervalMinutes: 0.000001}");
    RelaunchAfter(0);
    Resource::TrySpend(ResourceType::Energy, 10);
    // The first second starts the interval after leaving the cap and pays nothing. The next holds
    // 1,000 intervals, of which 10 are enough to fill the energy.
    Pass(1000);
    EXPECT_EQ(Energy().Value(), 90);
    Pass(1000);
    EXPECT_EQ(Energy().Value(), kCap);
}

TEST_F(ResourceManagerTest, TheDeveloperMenuAddsAmountsToEachBalance) {
    using ContextMenu::ContextMenuManager;
    const auto entries = [] {
        std::vector<std::string> texts;
        for (const auto label : Node("Menu").GetComponentsInChildren<Text>()) texts.push_back(label->GetText());
        return texts;
    };
    // The frame before the tap lets the new entries be laid out. Their nodes carry the same names
    // as their texts, so the text is enough to find one.
    const auto choose = [this](const std::string& text) {
        Step();
        Tap(Node("Menu/List/" + text));
        Play(0.3);
    };
    // Each result is the balance of a new game plus the amount: 0 + 10 gold, 20 + 500 diamonds and
    // 100 + 10,000 energy. The last shows that the cap does not limit what the menu adds.
    const struct {
        std::string entry;
        std::string amount;
        ResourceType type;
        int after;
    } cases[] = {
        {"Add Gold...", "10", ResourceType::Gold, 10},
        {"Add Gem...", "500", ResourceType::Diamond, 520},
        {"Add Energy...", "10000", ResourceType::Energy, 10'100},
    };
    for (const auto& each : cases) {
        // The menu is opened through the same event asset that the manager refers to in the scene.
        Resources::Load<GameEvent>("Events/DebugOptionsEventResources")->Invoke();
        Step();
        EXPECT_THAT(entries(), ElementsAre("Add Gold...", "Add Gem...", "Add Energy..."));
        choose(each.entry);
        // Choosing a resource keeps the menu open and replaces its entries with the amounts;
        // choosing an amount closes it.
        EXPECT_THAT(entries(), ElementsAre("10", "50", "100", "500", "1000", "10000"));
        choose(each.amount);
        EXPECT_FALSE(ContextMenuManager::Instance()->IsVisible());
        EXPECT_EQ(Balance(each.type).Value(), each.after) << each.entry;
    }
}

}  // namespace
}  // namespace ResourceManagement
