/*
 * Checks which vibration pulses HapticManager gives for shell events, and when they come. A test
 * sends an event, lets frames pass where timing matters, and reads the result through Felt, which
 * empties m_Pulses so that the next reading starts from nothing. The Disabled switch is a stored
 * variable, and the last test carries it across a relaunch.
 */
#include <functional>
#include <utility>

#include "engine/ui/PointerEvent.h"
#include "events/records/DragEvents.h"
#include "events/records/ItemEvents.h"
#include "shell/ShellTest.h"
#include "shell/feedback/HapticManager.h"

namespace BoardManagement {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HapticManagerTest : public Testing::ShellTest<> {
protected:
    HapticManagerTest() { AddManager(); }

    static void AddManager() { AddScene("- {name: Feedback, components: [HapticManager]}"); }
    static BoolVariable& Disabled() { return *Var::Get<BoolVariable>("HapticsDisabled"); }

    /// The pulses since the last call.
    std::vector<HapticPulse> Felt() { return std::exchange(m_Pulses, {}); }
};

TEST_F(HapticManagerTest, EachGestureHasItsPulseOnBothBoardsAndNoneWhenRepeatedGameWide) {
    PointerEvent pointer;
    const std::pair<std::function<void(int)>, HapticPulse> cases[] = {
        {[](int channel) { SelectSlotEvent::Get({}, true).SendGlobal(channel); }, {0.3F, 0.4F}},
        {[&](int channel) { BeginDragEvent::Get({}, pointer).SendGlobal(channel); }, {0.4F, 0.5F}},
        {[](int channel) { SwapEvent::Get({}, {}).SendGlobal(channel); }, {0.4F, 0.7F}},
        {[](int channel) { DragFailEvent::Get({}).SendGlobal(channel); }, {0.4F, 0.65F}},
        {[](int channel) { MoveEvent::Get({}, {}).SendGlobal(channel); }, {0.4F, 0.75F}},
        {[](int channel) { SourceSpawnEvent::Get({}, {}, {}).SendGlobal(channel); }, {0.6F, 0.9F}},
    };
    for (const auto& [send, pulse] : cases) {
        for (const int channel : {Channel::kBoard, Channel::kInventory}) {
            send(channel);
            // The same gesture goes out again on the game-wide channel, and ElementsAre accepts a
            // single pulse, so an answer to both sends fails. The wait gives a late second pulse
            // time to show up before the reading.
            send(Channel::kGame);
            Play(0.2);
            EXPECT_THAT(Felt(), ElementsAre(pulse)) << "channel " << channel;
        }
    }
}

TEST_F(HapticManagerTest, TrainsKeepTheirTimesAndInterleave) {
    constexpr double kFrame = 0.03;
    RewardClaimedEvent::Get({}).SendGlobal(Channel::kBoard).SendGlobal();
    EXPECT_THAT(Felt(), ElementsAre(HapticPulse{0.6F, 0.3F}));

    Step(1, kFrame);
    MergeEvent::Get({}, {}).SendGlobal(Channel::kBoard).SendGlobal();
    EXPECT_THAT(Felt(), ElementsAre(HapticPulse{0.5F, 0.7F}));

    // One pulse is due in each of three frames, at 0.06, 0.09 and 0.12 seconds after the reward,
    // while the merge came at 0.03. Reading frame by frame catches a pulse that is early, late or
    // lost to the other train.
    for (const HapticPulse pulse : {HapticPulse{0.65F, 0.6F}, {0.75F, 0.95F}, {0.7F, 0.9F}}) {
        Step(1, kFrame);
        EXPECT_THAT(Felt(), ElementsAre(pulse));
    }
    Play(1);
    EXPECT_THAT(Felt(), IsEmpty());
}

TEST_F(HapticManagerTest, ARefusedGestureIsFeltButAConsumedOneIsNot) {
    Listen<MoveEvent>([](MoveEvent& evt) { evt.result = EventResult::Canceled; }, Priority::Low, Channel::kBoard);
    // Both listeners answer at Low priority, so the pulse has to depend on what such listeners
    // leave in the event.
    Listen<MoveEvent>([](MoveEvent& evt) { evt.Consume(); }, Priority::Low, Channel::kInventory);

    MoveEvent::Get({}, {}).SendGlobal(Channel::kBoard);
    EXPECT_EQ(Felt().size(), 1);
    MoveEvent::Get({}, {}).SendGlobal(Channel::kInventory);
    EXPECT_THAT(Felt(), IsEmpty());
}

TEST_F(HapticManagerTest, ThePlayersSwitchActsAtOnceAndAtTheNextLaunch) {
    const auto ask = [] { RaziduveGiveHapticEvent::Get(1, 0.25F).SendGlobal(); };
    Disabled().SetValue(true);
    ask();
    EXPECT_THAT(Felt(), IsEmpty());

    // The switch must be stored before the relaunch, or the new launch would have nothing to read
    // it back from.
    Variable::SavePrefsStore();
    Step();
    Relaunch();
    AddManager();
    ask();
    EXPECT_THAT(Felt(), IsEmpty());

    Disabled().SetValue(false);
    ask();
    EXPECT_THAT(Felt(), ElementsAre(HapticPulse{1, 0.25F}));
}

}  // namespace
}  // namespace BoardManagement
