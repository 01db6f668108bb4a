/*
 * Checks the observers that carry a variable's value to listeners, scene objects and a toggle. The
 * fixture defines the variables as content, and each test builds a scene around them, changes a
 * value and looks at what arrived and when. An observer emits from its start on, may map the value
 * and may delay it; the start and a later enabling send the current value at once. The last test
 * covers the way back, from a toggle to its variable.
 */
#include <cstdint>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/storage/PrefsStore.h"
#include "engine/ui/Image.h"
#include "framework/FrameworkTest.h"
#include "framework/binding/Observers.h"
#include "framework/binding/TwoWayToggleBinder.h"

namespace OrrinCommon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ObserverTest : public FrameworkTest<> {
protected:
    ObserverTest() {
        WriteContent("data/Variables.yaml", R"(
- {name: Gold, IntVariable: {editorValue: 5}}
- {name: Muted, BoolVariable: {editorValue: false, bindToPrefsStore: true}}
- {name: Tint, ColorVariable: {editorValue: "#FF0000"}}
)");
        m_Gold = Var::Get<IntVariable>("Gold");
        m_Muted = Var::Get<BoolVariable>("Muted");
    }

    /// It has not started yet.
    IntObserver& ObserveGold(std::string_view fields) {
        // The caller's fields land inside the observer's own mapping; doubled braces are literal
        // ones to fmt.
        AddScene(fmt::format("- {{name: A, components: [IntObserver: {{data: Variables/Gold, {}}}]}}", fields));
        auto& observer = Get<IntObserver>("A");
        observer.OnModified().AddListener(m_Ints.Handler());
        return observer;
    }

    Ref<IntVariable> m_Gold;
    Ref<BoolVariable> m_Muted;
    Recorder<int32_t> m_Ints;
};

TEST_F(ObserverTest, EmitsMappedValuesFromItsStartOn) {
    ObserveGold("multiplier: 2, offset: 1");
    m_Gold->SetValue(6);
    EXPECT_THAT(m_Ints.heard, IsEmpty());
    Step();
    m_Gold->SetValue(5);
    m_Gold->SetValue(std::numeric_limits<int32_t>::max());
    // The start sends only the current 6, as 2 * 6 + 1 = 13. For the largest int, 2 * 2147483647 +
    // 1 wraps around to -1.
    EXPECT_THAT(m_Ints.heard, ElementsAre(13, 11, -1));
}

TEST_F(ObserverTest, CatchesUpWhenEnabledAgainEvenIfItStartedSilently) {
    IntObserver& observer = ObserveGold("onStart: false");
    Step();
    observer.SetEnabled(false);
    m_Gold->SetValue(6);
    EXPECT_THAT(m_Ints.heard, IsEmpty());

    observer.SetEnabled(true);
    m_Gold->SetValue(7);
    EXPECT_THAT(m_Ints.heard, ElementsAre(6, 7));
}

TEST_F(ObserverTest, DelayedValuesWaitForGameTimeAndOutlastADisable) {
    IntObserver& observer = ObserveGold("delay: 0.5");
    Step();
    m_Gold->SetValue(6);
    Play(0.2);
    m_Gold->SetValue(7);
    observer.SetEnabled(false);
    // Enabling sends the current 7 at once, ahead of the 6 that still waits. The queue survives
    // the disable, so 7 arrives a second time when its own delay is over.
    observer.SetEnabled(true);

    Time::SetTimeScale(0);
    // A time scale of 0 stops the clock of the delay. By game time, 6 is due at 0.5 and 7 at 0.7;
    // the checks fall at about 0.48, 0.52 and 0.72.
    Play(1);
    Time::SetTimeScale(1);
    Play(0.28);
    EXPECT_THAT(m_Ints.heard, ElementsAre(5, 7));
    Play(0.04);
    EXPECT_THAT(m_Ints.heard, ElementsAre(5, 7, 6));
    Play(0.2);
    EXPECT_THAT(m_Ints.heard, ElementsAre(5, 7, 6, 7));
}

TEST_F(ObserverTest, DelayedValuesKeepTheirOrderWhenATargetAddsMoreThanTheQueueHolds) {
    ObserveGold("delay: 0.1");
    Step();
    // Set only after the start, so the 5 triggers nothing. Hearing 6 then queues 7 to 104 in one
    // go while the queue is being delivered, and later values find the limit reached.
    m_Ints.reaction = [&] {
        while (m_Gold->Value() < 104) m_Gold->SetValue(m_Gold->Value() + 1);
    };
    m_Gold->SetValue(6);
    Play(0.3);

    std::vector<int32_t> expected(100);
    std::iota(expected.begin(), expected.end(), 5);
    EXPECT_EQ(m_Ints.heard, expected);
}

TEST_F(ObserverTest, AFailingTargetCostsNeitherTheDelayNorTheWaitingValues) {
    IntObserver& observer = ObserveGold("delay: 0.01");
    m_Ints.reaction = [] { throw std::runtime_error("jammed"); };
    Step();
    // The start sends 5 without waiting, and the listener throws in the middle of that; the
    // configured delay must still be there afterwards.
    EXPECT_FLOAT_EQ(observer.Delay(), 0.01F);

    m_Gold->SetValue(6);
    m_Gold->SetValue(7);
    Step();
    // Both values are due, but the failure at 6 ends the deliveries of this frame; 7 is kept for
    // the next one.
    EXPECT_THAT(m_Ints.heard, ElementsAre(5, 6));
    Step();
    EXPECT_THAT(m_Ints.heard, ElementsAre(5, 6, 7));
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "jammed"), 3);
}

TEST_F(ObserverTest, AConstantIsNoDataAndWithoutAVariableNothingIsEmitted) {
    AddScene("- {name: A, components: [IntObserver: {data: {constantValue: 3}}]}");
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Observed data can not be 'Constant', switching to 'Global'"), 1);
    Get<IntObserver>("A").OnModified().AddListener(m_Ints.Handler());
    Step();
    // Switching to Global leaves the observer without a variable, so enabling it again has no
    // value to catch up with either.
    Node("A").SetActive(false);
    Node("A").SetActive(true);
    EXPECT_THAT(m_Ints.heard, IsEmpty());
}

TEST_F(ObserverTest, ABoolsOwnEventsFollowTheNegatedValueWithoutWaiting) {
    AddScene(R"(
- name: A
  components:
    - BoolObserver:
        data: Variables/Muted
        negate: true
        delay: 0.1
        onModified: {target: ./Late, call: SceneNode.SetActive}
        onTrue: {target: ./Prompt, call: SceneNode.SetActive, with: true}
        onFalse: {target: ./Prompt, call: SceneNode.SetActive, with: false}
  children: [{name: Late, active: false}, {name: Prompt, active: false}]
)");
    const auto shown = [] { return std::vector{Node("A/Prompt").ActiveSelf(), Node("A/Late").ActiveSelf()}; };
    Step();
    EXPECT_THAT(shown(), ElementsAre(true, true));
    m_Muted->SetValue(true);
    // Muted is negated, so true arrives as false. onFalse hides Prompt at once, while onModified
    // reaches Late only after the delay of 0.1.
    EXPECT_THAT(shown(), ElementsAre(false, true));
    Play(0.15);
    EXPECT_THAT(shown(), ElementsAre(false, false));
}

TEST_F(ObserverTest, ACloneDrivesItsOwnTargets) {
    AddScene(R"(
- name: A
  active: false
  components: [Image: {}, ColorObserver: {data: Variables/Tint, onModified: {call: Image.SetColor}}]
)");
    // The call names no target, so it goes to the Image beside the observer. Only the clone is
    // activated: it turns red, and the original stays white.
    SceneNode& clone = Instantiate(Node("A"));
    clone.SetActive(true);
    Step();
    EXPECT_EQ(clone.GetComponent<Image>()->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Get<Image>("A").GetColor(), Color::White());
}

TEST_F(ObserverTest, ABoundToggleSavesWhatThePlayerFlipsAndOnlyShowsWhatCodeSets) {
    AddScene(R"(
- name: Ui
  components: [InputDispatcher: {}, Canvas: {}, GraphicRaycaster: {}]
  children:
    - name: Sound
      rect: {size: [100, 100]}
      components: [Image: {}, Toggle: {}, TwoWayToggleBinder: {data: Variables/Muted, negate: true}]
)");
    const auto& toggle = Get<Toggle>("Ui/Sound");
    const auto saved = [this] { return PrefsStore::GetString(m_Muted->PrefsKey()); };
    Step();
    EXPECT_TRUE(toggle.IsOn());

    Tap("Ui/Sound");
    EXPECT_TRUE(m_Muted->Value());
    // Taken while the variable is true, to be compared with the store after code has changed the
    // value.
    const std::string savedWhenMuted = m_Muted->Serialize();
    EXPECT_EQ(saved(), savedWhenMuted);

    // A value set by code moves the toggle but is not saved, so the store still holds the text of
    // the player's flip.
    m_Muted->SetValue(false);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(saved(), savedWhenMuted);

    Get<TwoWayToggleBinder>("Ui/Sound").SetEnabled(false);
    // The toggle still flips on its own, but with the binder disabled the variable no longer
    // follows.
    Tap("Ui/Sound");
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(m_Muted->Value());
}

}  // namespace
}  // namespace OrrinCommon
