/*
 * Drives whole scenes frame by frame and compares the order of their hooks, routines, loads and
 * destructions with an expected text. Probes and brewers write short entries into one Diary, which
 * the run's Runtime hands out. A test may attach a reaction to an entry, so that something is
 * destroyed, loaded or thrown in the middle of the very hook that wrote it. Reading the diary
 * through Happened() also empties it, so an expectation covers just what came after the previous
 * reading.
 */
#include "engine/content/TypeInfo.h"
#include "engine/core/Graveyard.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneBehaviour.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::HasSubstr;

/// What has happened, and what the test wants to happen at a given moment.
struct Diary {
    void Note(const std::string& entry) {
        // The entry is written before its reaction runs, so whatever the reaction causes stands
        // after it in the text.
        text += (text.empty() ? "" : " ") + entry;
        // Extracting takes the reaction out of the map first. It therefore fires once, and it may
        // register a new one under the same entry while it runs.
        if (const auto reaction = reactions.extract(entry)) reaction.mapped()();
    }

    std::string text;
    std::map<std::string, std::function<void()>> reactions;
};

struct Probe : SceneBehaviour {
    void Note(std::string_view hook) const { Runtime::Get<Diary>().Note(fmt::format("{}.{}", Name(), hook)); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("on"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("off"); }
    void OnDestroy() override { Note("destroy"); }
};

// Runs ahead of a plain Probe wherever it stands in the hierarchy.
struct EarlyProbe : Probe {
    int ExecutionOrder() const override { return -1; }
};

/// Notes whether the things that its destructor and its routine's locals may look at are still there.
struct LastOut : SceneBehaviour {
    static void Note(std::string_view what, bool isThere) {
        Runtime::Get<Diary>().Note(fmt::format("{}.{}", what, isThere ? "there" : "gone"));
    }

    ~LastOut() override { Note("transform", transform != nullptr); }
    void OnCreate() override {
        transform = GetTransform();
        StartRoutine(Linger());
    }

    Routine Linger() {
        // This runs when the routine's frame is destroyed, since the test ends long before the 60
        // seconds do. The Ref shows whether the owner is still alive at that moment.
        const ScopeExit leave([self = Ref<LastOut>(this)] { Note("owner", self != nullptr); });
        co_await Wait::Seconds(60);
    }

    Ref<Transform> transform;
};

struct Brewer : SceneBehaviour {
    static void Note(std::string_view step) {
        Runtime::Get<Diary>().Note(fmt::format("{}@{}", step, Time::FrameCount()));
    }

    Routine Brew() {
        Note("grind");
        co_await Wait::Frames(2);
        // Pouring zero times never waits, so the nested routine must hand control back within the
        // same frame.
        co_await Pour(0);
        co_await Pour(2);
        co_await Wait::EndOfFrame();
        Note("serve");
    }

    Routine Pour(int times) {
        for (int i = 0; i < times; ++i) {
            Note("pour");
            co_await Wait::Seconds(0.9F);
        }
    }

    Routine Rest() {
        co_await Wait::RealSeconds(0.4F);
        Note("rested");
    }
};

class SceneTest : public Testing::EngineTest {
protected:
    // Registration lets YAML name these classes. LastOut and Brewer are not registered, because
    // the tests add them from code.
    SceneTest() : EngineTest([](TypeRegistry& types) { types.Add<Probe, EarlyProbe>(); }) {}

    static std::string Happened() { return std::exchange(Runtime::Get<Diary>().text, {}); }
    static void At(const std::string& entry, std::function<void()> reaction) {
        Runtime::Get<Diary>().reactions[entry] = std::move(reaction);
    }

    // Plays the first frame and drops its entries, so that a test begins with behaviours that have
    // already started.
    void AddStartedScene(std::string_view yaml) {
        AddScene(yaml);
        Step();
        Happened();
    }
};

TEST_F(SceneTest, HooksRunByExecutionOrderAndThenByHierarchy) {
    AddScene(R"(
- {name: A, components: [Probe], children: [{name: B, components: [Probe]}]}
- {name: Off, components: [Probe: {enabled: false}]}
- {name: Asleep, active: false, components: [Probe]}
- {name: C, components: [EarlyProbe]}
)");
    // Off is created but not switched on, because just its component is disabled. Asleep gets no
    // hook at all, because its node is inactive.
    EXPECT_EQ(Happened(), "C.create C.on A.create A.on B.create B.on Off.create");
    Step();
    EXPECT_EQ(Happened(), "C.start A.start B.start C.update A.update B.update C.late A.late B.late");

    SceneNode& b = Node("A/B");
    b.SetParent(nullptr);
    b.SetSiblingIndex(0);
    Step();
    EXPECT_EQ(Happened(), "C.update B.update A.update C.late B.late A.late");
}

TEST_F(SceneTest, ABehaviourStartsOnceHoweverOftenItIsSwitched) {
    AddScene("- {name: A, active: false, children: [{name: B, components: [Probe]}]}");
    Node("A").SetActive(true);
    // Switched off before its first frame, B must not start yet. The start is put off until B is
    // enabled again, and later switching does not repeat it.
    Get<Probe>("A/B").SetEnabled(false);
    Step();
    EXPECT_EQ(Happened(), "B.create B.on B.off");

    Get<Probe>("A/B").SetEnabled(true);
    Step();
    Node("A").SetActive(false);
    Node("A").SetActive(true);
    Step();
    EXPECT_EQ(Happened(), "B.on B.start B.update B.late B.off B.on B.update B.late");
}

TEST_F(SceneTest, HooksMayDestroyCreateAndThrow) {
    AddStartedScene(R"(
- {name: A, components: [Probe]}
- {name: B, components: [Probe], children: [{name: Kid, components: [Probe]}]}
- {name: C, components: [Probe]}
)");
    // B is doomed before its turn, so it gets no update, but its off and destroy hooks wait until
    // the late updates are over. New is created at once and starts in the next frame. The
    // exception is logged and costs A neither its late update nor its later frames.
    At("A.update", [] {
        Destroy(Node("B"));
        SceneNode::Create("New").AddComponent<Probe>();
        throw std::runtime_error("spilt");
    });
    // Destroying something during the clean-up must still take effect in the same clean-up, which
    // is why C.off and C.destroy end the line.
    At("Kid.destroy", [] { Destroy(Get<Probe>("C")); });
    Step();
    EXPECT_EQ(Happened(),
              "A.update New.create New.on C.update A.late C.late B.off Kid.off B.destroy Kid.destroy C.off C.destroy");
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "spilt"), 1);
    EXPECT_FALSE(Node("C").GetComponent<Probe>());

    Step();
    EXPECT_EQ(Happened(), "New.start A.update New.update A.late New.late");
}

TEST_F(SceneTest, ANodeCarriedOutOfADoomedParentLivesOn) {
    AddScene(R"(
- name: Box
  children: [{name: A, components: [Probe]}, {name: B, active: false, components: [Probe]}]
)");
    auto& brewer = Node("Box/A").AddComponent<Brewer>();
    brewer.StartRoutine(brewer.Pour(2));
    Happened();
    Destroy(Node("Box"));
    // Box is doomed but still there until the frame ends, so waking a child in it creates that
    // child as usual.
    Node("Box/B").SetActive(true);

    const auto rescue = []() -> Routine {
        co_await Wait::EndOfFrame();
        Node("Box/A").SetParent(nullptr);
        Node("Box/B").SetParent(nullptr);
    };
    SceneNode::Create("Rescuer").AddComponent<Brewer>().StartRoutine(rescue());
    // Four frames of one second each outlast the 0.9 seconds between pours, so a further pour
    // shows that A's routine survived the move.
    Step(4, 1);
    EXPECT_THAT(Happened(), testing::AllOf(testing::StartsWith("B.create B.on A.start B.start"), HasSubstr("pour")));
}

TEST_F(SceneTest, ARoutineGoesBeforeItsOwnerAndAComponentBeforeItsTransform) {
    Destroy(SceneNode::Create("A").AddComponent<LastOut>().Node(), 0.01F);
    Step(2);
    EXPECT_EQ(Happened(), "owner.there transform.there");
}

TEST_F(SceneTest, ADelayedDestructionCountsGameTime) {
    const Ref<SceneNode> node = SceneNode::Create("A");
    Destroy(node, 1);
    Time::SetTimeScale(0.5F);
    // At half speed 1.9 seconds are 0.95 of game time, just short of the delay. The next 0.2 bring
    // it to 1.05.
    Play(1.9);
    EXPECT_TRUE(node);
    Play(0.2);
    EXPECT_FALSE(node);
}

TEST_F(SceneTest, RoutinesWaitNestAndEndWithTheirNode) {
    auto& brewer = SceneNode::Create("A").AddComponent<Brewer>();
    brewer.StartRoutine(brewer.Brew());
    // With frames of 0.25 seconds a wait of 0.9 takes four of them, as three make only 0.75. Hence
    // the pours at 2 and 6 and the serving at 10.
    Step(20, 0.25);
    EXPECT_EQ(Happened(), "grind@0 pour@2 pour@6 serve@10");

    // Deactivating the node ends its routines for good. Waking it at once does not bring back the
    // pour that was due at 26.
    At("pour@22", [&] { brewer.Node().SetActive(false); });
    brewer.StartRoutine(brewer.Brew());
    Step(2, 0.25);
    brewer.Node().SetActive(true);
    Step(18, 0.25);
    EXPECT_EQ(Happened(), "grind@20 pour@22");

    // With game time standing still the second pour never comes, while Rest counts real time and
    // ends after two frames. One "rested" is expected, since the other Rest is stopped at once.
    Time::SetTimeScale(0);
    brewer.StartRoutine(brewer.Pour(2));
    brewer.StartRoutine(brewer.Rest());
    brewer.StopRoutine(brewer.StartRoutine(brewer.Rest()));
    Step(10, 0.25);
    EXPECT_EQ(Happened(), "pour@40 rested@42");
}

TEST_F(SceneTest, ASingleLoadReplacesAllButTheKeptNodes) {
    WriteContent("scenes.yaml", "[First, Second]");
    WriteContent("scenes/First.yaml", "- {name: A, components: [Probe], children: [{name: Kept}]}");
    WriteContent("scenes/Second.yaml", "- {name: B, components: [Probe: {enabled: false}]}");
    SceneManager& scenes = SceneManager::Get();
    At("A.start", [&] {
        // Kept is a child of A, which the load destroys, so it has to leave its parent to survive.
        // The load itself waits for the end of the frame: A still gets its update and late update.
        scenes.KeepAcrossLoads(Node("A/Kept"));
        scenes.LoadScene(1);
    });
    scenes.LoadScene(0);
    Step(2);

    EXPECT_EQ(Happened(), "A.create A.on A.start A.update A.late A.off A.destroy B.create");
    EXPECT_EQ(scenes.SceneCount(), 1);
    EXPECT_EQ(SceneNode::Create("New").GetScene(), scenes.FindScene("Second"));
    EXPECT_TRUE(Node("Kept").ActiveInHierarchy());
}

TEST_F(SceneTest, ABackgroundLoadReportsProgressAndAddsItsScene) {
    WriteContent("scenes/Shop.yaml", "- {name: B, components: [Probe]}");
    AddScene("- {name: A, components: [Probe]}", "Intro");
    SceneManager& scenes = SceneManager::Get();

    const std::shared_ptr<const SceneLoad> load = scenes.LoadSceneAsync("Shop", LoadMode::Additive);
    Step();
    EXPECT_THAT(load->Progress(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    EXPECT_FALSE(scenes.FindScene("Shop"));
    Step(2);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(scenes.FindAll<Probe>().size(), 2U);

    scenes.UnloadScene("Intro");
    // The unloaded scene's probe must be out of reach at once, before another frame is played.
    EXPECT_EQ(scenes.FindFirst<Probe>()->Name(), "B");
    Step();
    EXPECT_EQ(scenes.ActiveScene().Name(), "Shop");
    EXPECT_EQ(scenes.SceneCount(), 1);
}

TEST_F(SceneTest, FaultyContentEndsTheFrameEvenFromWithinAHook) {
    WriteContent("data/Broken.yaml", "Kettle: {}");
    AddScene("- {name: A, components: [Probe]}");
    // Unlike the ordinary exception that a hook may throw, a content error is not just logged but
    // passes out of Step().
    At("A.start", [] { Resources::Load<DataAsset>("Broken"); });
    EXPECT_THAT(ContentErrorOf([this] { Step(); }), HasSubstr("Broken.yaml:1: there is no class 'Kettle'"));
}

TEST_F(SceneTest, ADroppedRunLeavesNothingBehind) {
    // Counted before the scene exists, so the comparison also catches nodes, components and the
    // suspended routine if they outlive the run.
    const size_t objects = HandleTable::LiveCount();
    AddStartedScene("- {name: A, components: [Probe]}");
    At("A.off", [] { ADD_FAILURE() << "a kill runs no hook"; });
    auto& brewer = Node("A").AddComponent<Brewer>();
    brewer.StartRoutine(brewer.Brew());

    Relaunch();
    EXPECT_EQ(HandleTable::LiveCount(), objects);
    EXPECT_EQ(Time::FrameCount(), 0);
}

}  // namespace
}  // namespace Engine
