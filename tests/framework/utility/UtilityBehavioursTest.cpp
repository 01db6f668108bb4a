/*
 * Loads small behaviours from scene text, drives them by calls, bindings or played time, and reads
 * what happened from a probe, the scene or the log. Open() relaunches and puts a Probe beside the
 * node "It", which holds the components under test. Content binds their events to the probe, whose
 * words gather in order until Heard() takes them. Delays are bracketed by playing to just short of
 * the expected moment and then just past it.
 */
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Graveyard.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/text/Text.h"
#include "framework/FrameworkTest.h"
#include "framework/utility/ConditionalInvoke.h"
#include "framework/utility/DelayedInvoke.h"
#include "framework/utility/Destroyer.h"
#include "framework/utility/Instantiator.h"

namespace OrrinCommon {
namespace {

/// Writes down the calls that content binds to it.
struct Probe : SceneBehaviour {
    static void Describe(TypeInfo<Probe>& type) {
        type.Operation("Note", &Probe::Note);
        // Both types share one name, so the same binding text serves the int and the float event.
        type.Operation("Then", &Probe::Then<int>);
        type.Operation("Then", &Probe::Then<float>);
        type.Operation("Else", &Probe::Else<int>);
        type.Operation("Else", &Probe::Else<float>);
    }

    void Note(const std::string& word) { heard += word + ";"; }
    template <class T>
    void Then(T value) {
        Note(fmt::format("then {}", value));
    }
    template <class T>
    void Else(T value) {
        Note(fmt::format("else {}", value));
    }

    std::string heard;
};

class UtilityBehavioursTest : public FrameworkTest<Probe> {
protected:
    /// Starts a run with a probe and, on the node "It", these components.
    void Open(const std::string& components) {
        Relaunch();
        AddScene("[{name: Probe, components: [Probe]}, {name: It, components: [" + components + "]}]");
    }

    static std::string Noting(const std::string& word) {
        return "{target: /Probe, call: Probe.Note, with: " + word + "}";
    }

    // Emptying the record lets a test with several stages compare only what is new.
    static std::string Heard() { return std::exchange(Get<Probe>("Probe").heard, {}); }

    static inline const std::string kBothActions =
        "action: {target: /Probe, call: Probe.Then}, elseAction: {target: /Probe, call: Probe.Else}";
};

TEST_F(UtilityBehavioursTest, AConditionalInvokeComparesStrictlyAndFiresOnceUnlessContinuous) {
    // The values are 5, 3, 6 and 7 against a threshold of 5. Equality is neither greater nor less,
    // so 5 goes to the else action. Without continuous the first event raised is the last: with
    // invokeElse that is "else 5", and the later 6 is not announced.
    for (const auto& [fields, heard] : {std::pair("condition: GreaterThan", "then 6;"),
                                        {"continuous: true", "then 6;then 7;"},
                                        {"condition: LessThan, continuous: true", "then 3;"},
                                        {"invokeElse: true", "else 5;"},
                                        {"invokeElse: true, continuous: true", "else 5;else 3;then 6;then 7;"},
                                        {"invokeElse: true, continuous: true, shouldInvoke: false", ""}}) {
        SCOPED_TRACE(fields);
        const std::string all = fmt::format("{{threshold: 5, {}, {}}}", fields, kBothActions);
        Open(fmt::format("FloatConditionalInvoke: {0}, IntConditionalInvoke: {0}", all));

        const auto check = [expected = heard](auto& invoke) {
            for (const int value : {5, 3, 6, 7}) invoke.OnValueChanged(value);
            EXPECT_EQ(Heard(), expected);
            // The last value is kept even when nothing was raised for it.
            EXPECT_EQ(invoke.LastVal(), 7);
        };
        check(Get<FloatConditionalInvoke>("It"));
        check(Get<IntConditionalInvoke>("It"));
    }
    // Else is raised three times by each of the two kinds, once in one case and twice in the
    // other, yet only three messages are logged in total.
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Else It"), 3);
}

TEST_F(UtilityBehavioursTest, ConditionalInvokesAreDrivenByBindingsAndOnlyOneTakesFractions) {
    // The int kind ignores 1.5 and takes 2. OnInvoked counts as having fired, so the float kind
    // passes over 3 until SetShouldInvoke arms it again for 0.5. With no delay given, the whole
    // list has run by the time Open() returns.
    Open(fmt::format("FloatConditionalInvoke: {{{0}}}, IntConditionalInvoke: {{{0}}}, ", kBothActions) + R"(
        DelayedInvoke: {onExecute: [
            {call: IntConditionalInvoke.OnValueChanged, with: 1.5},
            {call: IntConditionalInvoke.OnValueChanged, with: 2},
            {call: FloatConditionalInvoke.OnInvoked},
            {call: FloatConditionalInvoke.OnValueChanged, with: 3},
            {call: FloatConditionalInvoke.SetShouldInvoke, with: true},
            {call: FloatConditionalInvoke.OnValueChanged, with: 0.5}]})");
    EXPECT_EQ(Heard(), "then 2;then 0.5;");
}

TEST_F(UtilityBehavioursTest, ADelayedInvokeWaitsInGameTimeUnlessTheDelayIsTiny) {
    Open("DelayedInvoke: {delay: 0.0005, onExecute: " + Noting("now") + "}");
    // No frame has been played, so the tiny delay ran its event at once instead of waiting for a
    // tick.
    EXPECT_EQ(Heard(), "now;");

    Open("DelayedInvoke: {delay: 0.5, onExecute: " + Noting("late") + "}");
    Time::SetTimeScale(0.5F);
    // At half speed 0.9 seconds give 0.45 of game time, short of the delay; 0.2 more bring it to
    // 0.55.
    Play(0.9);
    EXPECT_EQ(Heard(), "");
    Play(0.2);
    EXPECT_EQ(Heard(), "late;");
}

TEST_F(UtilityBehavioursTest, DeactivationEndsOnlyTheRoutineFormOfADelayAndDestructionBoth) {
    Open("DelayedInvoke: {delay: 0.5, onAwake: false, onExecute: " + Noting("x") + "}");
    auto& delayed = Get<DelayedInvoke>("It");
    const auto heardAfter = [&](const auto& interruption) {
        // Undoes the deactivation by the previous call. Destruction has to come last, as it leaves
        // nothing to start again.
        delayed.Node().SetActive(true);
        delayed.Invoke();
        // Both forms are started together, so two words mean that both survived and one word that
        // only one did. The interruption comes at 0.4 of the 0.5 seconds.
        delayed.StartRoutine(delayed.InvokeAsRoutine());
        Play(0.4);
        interruption();
        Play(0.2);
        return Heard();
    };
    EXPECT_EQ(heardAfter([] {}), "x;x;");
    EXPECT_EQ(heardAfter([&] { delayed.Node().SetActive(false); }), "x;");
    EXPECT_EQ(heardAfter([&] { Destroy(delayed); }), "");
}

TEST_F(UtilityBehavioursTest, ADestroyerWaitsToBeAskedAndThenForItsDelay) {
    Open("Destroyer: {objectToDestroy: '/Probe:Probe'}");
    const Ref<Probe> probe = Get<Probe>("Probe");
    // Longer than the default delay, which shows that the delay does not begin until Destroy() is
    // called.
    Play(1.1);
    Get<Destroyer>("It").Destroy();
    Play(0.9);
    EXPECT_TRUE(probe);
    Play(0.2);
    // The default delay has passed between 0.9 and 1.1 seconds after the call. With its target
    // gone, a further call throws.
    EXPECT_FALSE(probe);
    EXPECT_THROW(Get<Destroyer>("It").Destroy(), MissingReferenceError);

    Open("Destroyer: {objectToDestroy: ., delay: 0, onAwake: true}");
    const Ref<SceneNode> node = Node("It");
    Step();
    EXPECT_FALSE(node);
}

TEST_F(UtilityBehavioursTest, AnInstantiatorKeepsItsCopiesUnlessTheyHaveALifetime) {
    WriteContent("blueprints/Puff.yaml", "rect: {position: [3, 4]}");
    // A lifetime of 0 means that the copy is kept, not that it goes at once.
    Open("Instantiator: {blueprint: Puff, destroyAfter: 0, onAwake: true}");
    Play(1);
    EXPECT_EQ(Node("Puff").GetTransform().Position(), Vec3(3, 4, 0));

    Open("Instantiator: {blueprint: Puff, destroyAfter: 0.5}");
    // Without onAwake nothing is made until it is asked for.
    EXPECT_ANY_THROW(Node("Puff"));
    Get<Instantiator>("It").Instantiate();
    Play(0.4);
    const Ref<SceneNode> copy = Node("Puff");
    Play(0.2);
    EXPECT_FALSE(copy);
}

TEST_F(UtilityBehavioursTest, ASceneLoaderReplacesTheScenesByNameOrByIndex) {
    WriteContent("scenes.yaml", "[Main, Second]");
    WriteContent("scenes/Main.yaml", "[name: Node]");
    WriteContent("scenes/Second.yaml", "[name: Node]");
    // With no fields the loader goes by name, to Main. By index it takes Second, the entry at 1
    // when counting from 0.
    for (const auto& [fields, scene] : {std::pair("{}", "Main"), {"{useBuildIndex: true}", "Second"}}) {
        Open(fmt::format("SceneLoader: {}, DelayedInvoke: {{onExecute: {{call: SceneLoader.Load}}}}", fields));
        Step();
        EXPECT_TRUE(SceneManager::Get().FindScene(scene));
        // The test scene that held the loader is gone too, not merely joined by the new one.
        EXPECT_EQ(SceneManager::Get().SceneCount(), 1);
    }
}

TEST_F(UtilityBehavioursTest, EachMomentOfLifeRaisesItsOwnEvent) {
    Open(fmt::format("OrrinCallbackEvents: {{onCreate: {}, onEnable: {}, onUpdate: {}, onDisable: {}, onDestroy: {}}}",
                     Noting("create"), Noting("enable"), Noting("update"), Noting("disable"), Noting("destroy")));
    Step(2);
    Destroy(Node("It"));
    Step();
    // Open() has already created and enabled the node. Two frames give two updates, and the frame
    // that buries it adds none.
    EXPECT_EQ(Heard(), "create;enable;update;update;disable;destroy;");
}

// Faults are raised while the scene is being loaded, before a frame is played. A blueprint of "."
// would copy the instantiator along with its node, and an undelayed invoke bound to itself would
// recurse.
TEST_F(UtilityBehavioursTest, WhatCannotWorkOrWouldNeverEndIsAFaultOfTheContent) {
    for (const auto& [components, fault] :
         {std::pair("FPSCounter", "'It' has no Text"),
          {"Instantiator: {blueprint: ., onAwake: true}", "each copy would make another"},
          {"DelayedInvoke: {onExecute: {call: DelayedInvoke.Invoke}}", "raise it again without end"}}) {
        EXPECT_THAT(ContentErrorOf([this, faulty = components] { Open(faulty); }),
                    testing::ContainsRegex(std::string("Test.yaml:1: .*") + fault));
    }
}

TEST_F(UtilityBehavioursTest, TheFrameRateIsSetAndShownOnTheNodesOwnLabel) {
    Open("TargetFrameRateSetter: {value: 30}, FPSCounter, Text, DebugSphere");
    EXPECT_EQ(Application::TargetFrameRate(), 30);

    // Seven frames make 0.49 seconds and leave the label empty; the eighth makes 0.56 and fills
    // it. One frame in 0.07 seconds is 14.28 a second, shown as 14.
    Step(7, 0.07);
    EXPECT_EQ(Get<Text>("It").GetText(), "");
    Step(1, 0.07);
    EXPECT_EQ(Get<Text>("It").GetText(), "FPS: 14");
}

}  // namespace
}  // namespace OrrinCommon
