/*
 * Follows a launch from the splash screen through the game manager and the loader to the scenes of
 * the game. Each test writes its scenes as text, and Relaunch begins a new run with whatever
 * m_Options holds by then. What one run leaves for the next goes through the stored preferences,
 * which is why several tests launch more than once.
 */
#include <algorithm>

#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/storage/PrefsStore.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputDispatcher.h"
#include "events/saving/SerializationContext.h"
#include "framework/variables/VariableKinds.h"
#include "shell/ShellTest.h"
#include "shell/navigation/GameScenes.h"
#include "shell/navigation/SceneTransitionManager.h"
#include "shell/startup/GameManager.h"
#include "shell/startup/VaulticUtility.h"
#include "shell/time/TimeManager.h"

namespace Core {
namespace {

namespace GameScenes = Testing::GameScenes;
using testing::ElementsAre;

class StartupTest : public Testing::ShellTest<> {
protected:
    // The scenes have to exist as content before a loader asks for them. Debug can be an empty
    // list, since only its name is checked.
    StartupTest() {
        WriteContent("data/Ping.yaml", GameScenes::kPingSkeleton);
        WriteContent("blueprints/button.yaml", GameScenes::kButton);
        WriteContent("scenes/Shared.yaml", GameScenes::kShared);
        WriteContent("scenes/Debug.yaml", "[]");
        for (const std::string name : GameScenes::kNames) {
            WriteContent("scenes/" + name + ".yaml", GameScenes::Scene(name));
        }
    }

    // Overlay is a root node beside Loader and not its child, and the loader reaches it by paths
    // that begin at the root.
    static void AddIntro() {
        AddScene(R"(
- {name: Loader, components: [Initializer: {m_ProgressCanvas: /Overlay, m_ProgressFillImage: /Overlay,
                                            m_ProgressText: /Overlay/Label}]}
- {name: Overlay, components: [Canvas, CanvasGroup, Image], children: [{name: Label, components: [Text]}]}
)",
                 "Intro");
    }

    static std::vector<std::string> LoadedScenes() {
        std::vector<std::string> names;
        // The scene at index 0 is left out, so front() is the one after it. At least one scene has
        // to be loaded, because subspan(1) of an empty span is undefined.
        for (const auto& scene : SceneManager::Get().Scenes().subspan(1)) names.push_back(scene->Name());
        return names;
    }
};

TEST_F(StartupTest, TheSplashLightsUpHoldsItsLogoAndOpensTheNextSceneBehindACover) {
    WriteContent("scenes/Next.yaml", "[]");
    AddScene(R"(
- name: Splash
  components:
    - Image
    - CanvasGroup
    - SplashScreenManager: {FadeColor: [1, 0, 0, 1], BackgroundImage: ., CanvasGroup: ., SceneToLoad: Next,
                            TransformsToBeAnimated: [.]}
)");
    EXPECT_EQ(Get<Image>("Splash").GetColor(), Color::Black());
    // The colour comes first: after 0.2 s the image has reached the red of FadeColor while the
    // group is still transparent. The group is opaque by 0.5 s.
    Play(0.2);
    EXPECT_NEAR(Get<Image>("Splash").GetColor().r, 1, 0.01);
    EXPECT_NEAR(Get<CanvasGroup>("Splash").Alpha(), 0, 0.01);
    Play(0.3);
    EXPECT_NEAR(Get<CanvasGroup>("Splash").Alpha(), 1, 0.01);

    Play(0.9);
    EXPECT_NEAR(Get<Transform>("Splash").LocalScale().x, 1.35F, 0.01);
    // The change of scene may take a few frames, so this waits for Test to go, but gives up after
    // six.
    for (int frames = 0; frames < 6 && LoadedScenes().front() == "Test"; ++frames) Step();
    EXPECT_THAT(LoadedScenes(), ElementsAre("Next"));
    // Next is empty, so the image found here can only be the cover, still in the fade colour.
    EXPECT_EQ(SceneManager::Get().FindFirst<Image>()->GetColor(), (Color{1, 0, 0, 1}));
}

TEST_F(StartupTest, APlayerIsNewOnlyAtTheFirstLaunchAndEachLaunchRecordsItsVersion) {
    // Three launches on one store: the first is new, the second repeats the version, and the third
    // changes it. A new version alone must not make the player new again.
    for (const auto& [version, isNew] : {std::pair("1.0", true), {"1.0", false}, {"1.1", false}}) {
        m_Options.version = version;
        Relaunch();
        AddScene("[{name: Manager, components: [GameManager]}]");
        Step();
        EXPECT_EQ(GameManager::Instance()->IsNewUser(), isNew);
        EXPECT_EQ(m_Log.Take(LogLevel::Message, fmt::format("Analytics: {} level=1", version)), isNew ? 1 : 0);

        Relaunch();
        // Read in a later run, so the version has to have outlived the run that recorded it.
        EXPECT_EQ(PrefsStore::GetString("app_version"), version);
    }
}

TEST_F(StartupTest, OnlyTheFirstGameManagerSetsTheDeviceUpAndTakesADispatcherAway) {
    AddScene(R"(
- {name: First, components: [GameManager: {m_TargetFrameRate: 30}]}
- {name: Second, components: [GameManager: {m_TargetFrameRate: 90}]}
- {name: Input$i, repeat: 2, components: [InputDispatcher]}
)");
    Step();
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    EXPECT_TRUE(Application::NeverSleep());
    EXPECT_FALSE(Input::MultiTouchEnabled());
    // The repeat makes Input0 and Input1. The first manager takes Input0 away; had the second one
    // done the same, Input1 would be gone too.
    EXPECT_EQ(InputDispatcher::Current()->Name(), "Input1");
    EXPECT_EQ(Node("First").GetScene()->Name(), "Kept");
}

TEST_F(StartupTest, AVariableThatIsSavedIsWrittenToTheSaveContextToo) {
    // Only in an old install, whose context prefixes its keys, are the two writes told apart.
    PrefsStore::SetString("Zizu6_app_version", "0.9");
    AddScene("[{name: Manager, components: [GameManager]}]");
    IntVariable& gold = *Var::Get<IntVariable>("Gold");
    gold.SetValue(75);
    Variable::SavePrefsStore();
    EXPECT_EQ(SerializationContext::Default().GetString(gold.PrefsKey()), "75");
}

TEST_F(StartupTest, RestoringTheVariablesDoesNotUndoTheTimeSpentAway) {
    constexpr int64_t kTenMinutes = 600'000;
    for (const int64_t launch : {kLaunchTime, kLaunchTime + kTenMinutes}) {
        m_Options.unixMilliseconds = launch;
        Relaunch();
        AddScene("[{name: Manager, components: [GameManager]}, {name: Clock, components: [TimeManager]}]");
        // Longer than a second, so that the clock has saved itself before the next launch. The
        // second run then adds ten minutes to the saved time, and a late restore of the variables
        // would overwrite that sum.
        Play(1.5);
    }
    EXPECT_GE(TimeManagement::TimeManager::GetTime(), kTenMinutes);
}

TEST_F(StartupTest, TheLoaderBringsInTheScenesBehindAnOverlayThatOutlivesIt) {
    AddIntro();
    const Ref<Text> label = Get<Text>("Overlay/Label");
    std::vector<int64_t> announced;
    Listen<AllScenesLoadedEvent>([&](AllScenesLoadedEvent& /*evt*/) {
        EXPECT_EQ(SceneManagement::SceneTransitionManager::Instance()->CurrentSceneId(),
                  SceneManagement::SceneId::Board);
        announced.push_back(Time::FrameCount());
    });

    std::vector<int> percents;
    // The first Step comes before the first reading, so the loader has had a frame to write its
    // label. The label's reference turns false when the overlay is destroyed, which ends the loop;
    // the limit of 600 ends it if that never happens.
    for (Step(); label && percents.size() < 600; Step()) {
        percents.push_back(std::stoi(label->GetText()));
        ASSERT_EQ(label->GetText(), fmt::format("{}%", RoundToInt(Get<Image>("Overlay").FillAmount() * 100)));
        // Intro must stay loaded exactly until the event is sent, neither a frame less nor more.
        ASSERT_EQ(LoadedScenes().front() == "Intro", announced.empty());
    }
    EXPECT_EQ(percents.front(), 0);
    EXPECT_EQ(percents.back(), 100);
    // Looks for two neighbouring readings that go back or leap by more than five points. From 40
    // to 45 is accepted, from 40 to 46 or 39 is not.
    EXPECT_EQ(std::ranges::adjacent_find(percents, [](int a, int b) { return b < a || b > a + 5; }), percents.end());

    // Thirty frames, and the fade.
    ASSERT_EQ(announced.size(), 1U);
    EXPECT_NEAR(Time::FrameCount() - announced.front(), 30 + 21, 1);
    EXPECT_THAT(LoadedScenes(), ElementsAre("Shared", "Board", "Inventory", "Catalogue", "Room", "Shop"));
    EXPECT_EQ(SceneManager::Get().ActiveScene().Name(), "Shared");
}

TEST_F(StartupTest, TheDebugSceneIsLoadedInABuildThatAsksForIt) {
    // Set before the loader exists, so it holds whenever the loader looks.
    Runtime::Get<BuildSettings>().loadsDebugScene = true;
    AddIntro();
    Play(2);
    EXPECT_EQ(LoadedScenes().back(), "Debug");
}

TEST_F(StartupTest, AReleaseIsNamedAfterTheTimeOnTheTwelveHourClock) {
    // 3,600,000 + 60,000 + 1,000 milliseconds. The stamp has no mark for morning or afternoon, so
    // 01:01:01 and 13:01:01 read the same.
    constexpr int64_t kHourMinuteAndSecond = 3'661'000;
    m_Options.unixMilliseconds = kLaunchTime + kHourMinuteAndSecond;
    Relaunch();
    EXPECT_EQ(AssetManagement::VaulticUtility::GetVersionTimestamp(), "2026.01.15.01.01.01");
}

}  // namespace
}  // namespace Core
