/*
 * Drives whole scene changes through taps, requests and direct calls, and checks what the player
 * then sees and can touch. The fixture launches the game scenes with their manager and starts each
 * test on the board. A change makes its scene current at once, while the canvases and buttons
 * follow over about half a second, so most tests play the settling time before they compare.
 * Others interrupt a change on purpose, or look at refusals, listeners, pings and faulty content.
 */
#include "engine/storage/PrefsStore.h"
#include "engine/ui/GraphicRaycaster.h"
#include "events/saving/SerializationContext.h"
#include "shell/navigation/NavigationTest.h"

namespace SceneManagement {
namespace {

using enum SceneId;
using testing::ElementsAre;
using testing::HasSubstr;

class SceneTransitionTest : public NavigationTest {
protected:
    SceneTransitionTest() { Launch(); }

    /// Of the four that the scenes switch, those that a press would hit.
    static std::string TouchableButtons() {
        std::string names;
        for (const std::string name : {"Board", "Inventory", "Catalogue", "Room"}) {
            const Ref<Graphic> hit = GraphicRaycaster::TopmostAt(Get<Transform>("Hud/Bar/" + name).Position());
            if (hit) names += (names.empty() ? "" : " ") + hit->Name();
        }
        return names;
    }

    static float AlphaOf(const char* scene) { return Get<CanvasGroup>(scene).Alpha(); }
    static float PingScale() { return Get<Transform>("Hud/Bar/Room/Ping").LocalScale().x; }
    // Gives an empty text while no clip plays on track 0.
    static std::string PingClip() {
        const SkeletonClip* clip = Get<SkeletonGraphic>("Hud/Bar/Room/Ping").CurrentClip(0);
        return clip ? clip->name.Text() : "";
    }
};

TEST_F(SceneTransitionTest, EachButtonLeadsToItsSceneAndTheButtonsOfThatScene) {
    EXPECT_EQ(ShownScenes(), "Board");
    EXPECT_EQ(TouchableButtons(), "Inventory Room");

    // Each pair is the scene to tap and the buttons expected there. The order matters, since a tap
    // needs a button that the scene before left touchable. Shop has no set of its own: coming from
    // Room, the buttons of Room stay.
    const std::pair<std::string, std::string> road[] = {
        {"Inventory", "Board"},      {"Board", "Inventory Room"}, {"Room", "Board Catalogue"}, {"Catalogue", "Room"},
        {"Room", "Board Catalogue"}, {"Shop", "Board Catalogue"}, {"Board", "Inventory Room"},
    };
    for (const auto& [scene, buttons] : road) {
        // Cleared for each tap, so that exactly one pulse per change is proved.
        m_Pulses.clear();
        Tap("Hud/Bar/" + scene);
        Play(kSettleSeconds);
        EXPECT_EQ(ShownScenes(), scene);
        EXPECT_EQ(TouchableButtons(), buttons) << scene;
        EXPECT_THAT(m_Pulses, ElementsAre(HapticPulse{0.5F, 0.2F}));
    }
}

// The manager names the new scene as current before anything is visible. Three frames later the
// board has begun to fade and Room is still off. After 0.3 s more both canvases are on and block
// touches, and after another 0.15 s the board is gone.
TEST_F(SceneTransitionTest, TheNewSceneFadesInALittleAfterTheOldBeginsToFadeOut) {
    EXPECT_EQ(Request(Room), EventResult::Success);
    EXPECT_EQ(Manager().CurrentSceneId(), Room);
    Step(3);
    EXPECT_EQ(ShownScenes(), "Board");
    EXPECT_LT(AlphaOf("Board"), 1);

    Play(0.3);
    EXPECT_EQ(ShownScenes(), "Board Room");
    EXPECT_TRUE(Get<CanvasGroup>("Board").BlocksRaycasts() && Get<CanvasGroup>("Room").BlocksRaycasts());

    Play(0.15);
    EXPECT_EQ(ShownScenes(), "Room");
    EXPECT_EQ(AlphaOf("Room"), 1);
    EXPECT_FALSE(Get<CanvasGroup>("Board").BlocksRaycasts());
}

TEST_F(SceneTransitionTest, HoweverSoonTheNextChangeComesOnlyItsSceneIsLeft) {
    // Zero puts both requests into one frame; the larger counts cut the first change off at later
    // stages. The shell is not relaunched in between, so a leftover of one round would also spoil
    // the next. Alpha is compared because a fade that was cut short could leave the board half
    // transparent.
    for (const int frames : {0, 1, 3, 4, 5, 12}) {
        Request(Room);
        Step(frames);
        GoTo(Board);
        EXPECT_EQ(ShownScenes(), "Board") << frames;
        EXPECT_EQ(AlphaOf("Board"), 1) << frames;
        EXPECT_EQ(TouchableButtons(), "Inventory Room") << frames;
    }
}

// A request is refused for the current scene, for None and for an id without a scene. Each refusal
// gives Canceled and its own log entry, and the board stays.
TEST_F(SceneTransitionTest, ARefusedRequestSaysWhyAndIsStillASavePoint) {
    SerializationContext::Default().SetString("cups", "3");
    const std::tuple<SceneId, LogLevel, const char*> cases[] = {
        {Board, LogLevel::Message, "Tried to activate same scene: Board"},
        {None, LogLevel::Error, "Scene ID cannot be \"None\""},
        {Debug, LogLevel::Error, "Scene Debug is not valid"},
    };
    for (const auto& [id, level, reason] : cases) {
        EXPECT_EQ(Request(id), EventResult::Canceled);
        EXPECT_EQ(m_Log.Take(level, reason), 1) << reason;
    }
    // A name that matches no scene id throws instead of returning a result.
    EXPECT_THROW(Manager().ChangeScene("Cellar"), std::invalid_argument);
    Play(kSettleSeconds);
    EXPECT_EQ(ShownScenes(), "Board");

    // The test never saves by itself and no change went through, so finding the value after a
    // relaunch shows that the refused requests stored it.
    Relaunch();
    EXPECT_EQ(PrefsStore::GetString("cups"), "3");
}

// The first listener removes itself while it is being called. The second is registered after it
// and would miss the change if the removal upset the round of calls. The repeated request for Room
// is refused and reaches neither.
TEST_F(SceneTransitionTest, ListenersHearEveryChangeAndMayLeaveWhileTheyDo) {
    Recorder<SceneId> once;
    Recorder<SceneId> always;
    once.reaction = [&] { Manager().RemoveSceneChangeListener(once.Handler()); };
    Manager().AddSceneChangeListener(once.Handler());
    Manager().AddSceneChangeListener(always.Handler());

    Manager().ChangeScene("Room");
    Request(Room);
    Manager().ChangeScene(Shop);
    EXPECT_THAT(once.heard, ElementsAre(Room));
    EXPECT_THAT(always.heard, ElementsAre(Room, Shop));
}

TEST_F(SceneTransitionTest, APingLastsUntilItsSceneIsEntered) {
    // With both flags set the pings open no tutorial hint, which would otherwise darken the
    // screen.
    SerializationContext::Default().SetBool("room_scene_transition_tutorial_shown", true);
    SerializationContext::Default().SetBool("board_scene_transition_tutorial_shown", true);
    Ping(Room);
    // A repeated ping changes nothing, a ping for the current scene is ignored, and so is one for
    // a scene without a button.
    Ping(Room);
    Ping(Board);
    Ping(Debug);
    EXPECT_FALSE(Get<NavigationButton>("Hud/Bar/Board").IsPinging());
    EXPECT_EQ(PingScale(), 0.2F);

    GoTo(Inventory);
    // Sampled once a second: no clip yet, then \"3\", \"1\" and \"4\", of which the last repeats
    // until the scene is entered.
    for (const char* clip : {"", "3", "1", "4", "4", "4"}) {
        EXPECT_EQ(PingClip(), clip);
        Play(1);
    }

    // Entering the scene plays the closing clip, which is still running after the settling time.
    // Half a second later the ping is scaled to nothing.
    GoTo(Room);
    EXPECT_EQ(PingClip(), "2");
    Play(0.5);
    EXPECT_EQ(PingScale(), 0);

    // One that follows hard on the end of the last is not taken away with it.
    for (const double pause : {0.1, 0.7}) {
        Request(Board);
        Ping(Room);
        Request(Room);
        Play(pause);
        Request(Board);
        Ping(Room);
        // Longer than the 1.1 s within which the ending above was over, so a late clean-up of the
        // first ping would have hidden the second by now.
        Play(2);
        EXPECT_EQ(PingScale(), 0.2F) << pause;
    }
}

TEST_F(SceneTransitionTest, FaultyAuthoringIsRefused) {
    // Each pair is the body of a single node and a part of the error that loading it must raise.
    // The repeated buttons set no scene id, so both count as leading to None.
    const std::pair<const char*, const char*> cases[] = {
        {"components: [SceneTransitionManager]", "no navigation button leads to Inventory"},
        {"components: [SceneTransitionManager: {m_NavigationButtons: ./*}], "
         "children: [{name: B$i, repeat: 2, blueprint: button}]",
         "two navigation buttons lead to None"},
        {"components: [Button, NavigationButton]", "m_PingAnimationController lacks a reference"},
        {"components: [CanvasGroup, SceneController: {m_CanvasGroups: [.]}]", "each canvas group needs its canvas"},
    };
    for (const auto& [node, fault] : cases) {
        const std::string scene = fmt::format("[{{name: A, {}}}]", node);
        EXPECT_THAT(ContentErrorOf([&scene] { AddScene(scene); }), HasSubstr(fault));
    }

    // Room has a controller already. The second one is found only when the manager collects the
    // loaded scenes, and the error names the content file.
    Node("Room").AddComponent<SceneController>();
    EXPECT_THAT(ContentErrorOf([] { Manager().OnAllScenesLoaded(); }), HasSubstr("Room.yaml"));
}

}  // namespace
}  // namespace SceneManagement
