/*
 * Follows sandbox mode from the taps that ask for its phrase to the menu that switches it off. The
 * taps in clickOrder open a text field, a matching phrase turns the mode on some frames later, and
 * the mode then decides whether the debug button shows. Launch starts the shell afresh with the
 * menu, the manager and a listener that notes and answers scene requests, so a test can call it
 * again to see what outlasts a restart. Enter goes through the taps and the typing in one call.
 */
#include <initializer_list>

#include "engine/services/LocalRemoteConfig.h"
#include "shell/BuildSettings.h"
#include "shell/developer/DeveloperTest.h"
#include "shell/developer/SandboxManager.h"
#include "shell/developer/SandboxMode.h"

namespace Sandbox {
namespace {

using SceneManagement::SceneChangeRequestEvent;
using SceneManagement::SceneId;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Vec2 kTopLeft{10, 1290};
constexpr Vec2 kRight{730, 1270};
constexpr Vec2 kBottom{710, 630};
constexpr Vec2 kCenter{370, 650};

class SandboxTest : public Testing::DeveloperTest {
protected:
    SandboxTest() {
        // Written before the launch, because the manager in the scene refers to Events/Disable.
        WriteContent("data/Events.yaml", "[{name: Disable, GameEvent: {}}, {name: Beans, GameEvent: {}}]");
        Launch();
    }

    /// Every scene but the room can be reached.
    void Launch(const std::string& builtInPhrase = "ristretto") {
        Relaunch();
        Core::BuildSettings::Set({.sandboxPassPhrase = builtInPhrase});
        Listen<SceneChangeRequestEvent>([this](SceneChangeRequestEvent& evt) {
            m_Requests.push_back(evt.sceneId);
            // A canceled request leaves the player in the old scene, which lets a test tell a
            // scene that was asked for from one that was reached.
            evt.result = evt.sceneId == SceneId::Room ? EventResult::Canceled : EventResult::Success;
        });
        AddMenu();
        AddScene(R"(
            - name: Sandbox
              components:
                - SandboxManager:
                    clickOrder: [TopLeft, Right, Bottom]
                    passwordRoot: ./Field
                    inputField: ./Field
                    DisableSandboxModeEvent: Events/Disable
              children: [{name: Field, active: false, components: [Canvas, Text, TextField: {label: .}]}])");
        Step();
    }

    void TapAll(std::initializer_list<Vec2> points) {
        for (const Vec2& point : points) Tap(point);
    }

    void Enter(std::string_view phrase) {
        TapAll({kTopLeft, kRight, kBottom});
        TypeText(phrase);
        Step(kOpeningFrames);
    }

    static bool IsAsking() { return Node("Sandbox/Field").ActiveSelf(); }
    static bool ShowsDebugButton() { return Var::GetVal<bool>("DebugSceneNavButtonVisible"); }
    static bool ShowsDebugButtonAfter(SceneId scene) {
        // The listener answers during the call, so the variable can be read straight after it.
        SceneChangeRequestEvent::Get(scene).SendGlobal();
        return ShowsDebugButton();
    }

    // A phrase is not judged at the key press but a few frames later, so the tests wait this long
    // after typing.
    static constexpr int kOpeningFrames = 5;
    std::vector<SceneId> m_Requests;
};

TEST_F(SandboxTest, AWrongTapStartsTheSequenceOverAndMayBeItsFirst) {
    // The tap in the center undoes the first two, and none of the taps after it is the top left
    // that a new sequence needs.
    TapAll({kTopLeft, kRight, kCenter, kBottom, kRight, kBottom});
    // Only the press of a drag counts.
    Drag(kTopLeft, kRight);
    Tap(kBottom);
    EXPECT_FALSE(IsAsking());

    // The third tap is wrong where Bottom is due, but it counts as the first of a new sequence,
    // which the last two complete.
    TapAll({kTopLeft, kRight, kTopLeft, kRight, kBottom});
    EXPECT_TRUE(IsAsking());
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "sandbox_combination_success"), 1);
}

TEST_F(SandboxTest, OpensToEitherPhraseInAnyCaseAndNeverToAnEmptyOne) {
    const struct {
        const char* builtIn;
        const char* remote;
        const char* typed;
        bool opens;
    } cases[] = {
        {"ristretto", "Crème", "ristrett", false},
        {"ristretto", "Crème", "ristrettos", false},
        {"", "", "", false},
        {"ristretto", "", "", false},
        {"ristretto", "Crème", "RISTRETTO", true},
        {"ristretto", "Crème", "cRÈME", true},
    };
    // A letter too few or too many is not enough. The match in cRÈME needs a comparison that
    // ignores case beyond the plain Latin letters.
    for (const auto& [builtIn, remote, typed, opens] : cases) {
        Launch(builtIn);
        dynamic_cast<LocalRemoteConfig&>(RemoteConfig::Get()).Override("sandbox_password", remote);
        // Opens the field and leaves a text in it that differs from each of the typed ones, so
        // that SetText is a change in every case.
        Enter("x");
        Get<TextField>("Sandbox/Field").SetText(typed);
        Step(kOpeningFrames);
        EXPECT_EQ(SandboxMode::Enabled(), opens) << typed;
        EXPECT_EQ(IsAsking(), !opens) << typed;
        // The mode outlasts a launch. Left on, it would carry over into the next case.
        SandboxMode::Variable()->SetValue(false);
        Variable::SavePrefsStore();
        Step();
    }
}

TEST_F(SandboxTest, APhraseThatMatchesTwiceOpensOnceAndLeavesNoTrace) {
    TapAll({kTopLeft, kRight, kBottom});
    TypeText("ristretto");
    // Breaks the finished phrase and the next key completes it again, all before the first match
    // is acted on. The two matches must lead to one success.
    PressKey(Key::Backspace);
    TypeText("o");
    EXPECT_FALSE(SandboxMode::Enabled());
    Step(2 * kOpeningFrames);

    EXPECT_TRUE(SandboxMode::Enabled());
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "sandbox_password_success"), 1);
    // Searches for the phrase without its last letter, which would find both the whole phrase and
    // the shortened one in the log.
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "ristrett"), 0);
    EXPECT_THAT(Get<TextField>("Sandbox/Field").GetText(), IsEmpty());

    // Once the mode is on, the same taps no longer open the field.
    TapAll({kTopLeft, kRight, kBottom});
    EXPECT_FALSE(IsAsking());
}

TEST_F(SandboxTest, StaysOnOverARestartAndOffersTheDebugSceneOnlyInTheShop) {
    EXPECT_FALSE(ShowsDebugButtonAfter(SceneId::Shop));
    Enter("ristretto");
    Launch();
    EXPECT_TRUE(ShowsDebugButtonAfter(SceneId::Shop));
    // The room refuses the request, so the player is still in the shop and the button stays.
    EXPECT_TRUE(ShowsDebugButtonAfter(SceneId::Room));
    EXPECT_FALSE(ShowsDebugButtonAfter(SceneId::Board));
    EXPECT_TRUE(ShowsDebugButtonAfter(SceneId::Debug));

    // Saves the variables while the button is visible. It must start hidden all the same and wait
    // for a scene change to show it.
    Variable::SavePrefsStore();
    Step();
    Launch();
    EXPECT_FALSE(ShowsDebugButton());
}

TEST_F(SandboxTest, SwitchesOffOnlyWhenConfirmedAndThenForGood) {
    Enter("ristretto");
    ASSERT_TRUE(ShowsDebugButtonAfter(SceneId::Debug));
    GameEvent& disable = GameEvent::GetOrCreate("Disable");
    // The event only opens a menu that asks for confirmation. The mode is still on after Cancel.
    disable.Invoke();
    Choose("Cancel");
    EXPECT_FALSE(Menu().IsVisible());
    EXPECT_TRUE(SandboxMode::Enabled());

    disable.Invoke();
    Choose("Disable Sandbox Mode");
    // The first request is the one made at the top of the test. The second comes from switching
    // off, which sends the player from the debug scene to the board.
    EXPECT_THAT(m_Requests, ElementsAre(SceneId::Debug, SceneId::Board));
    EXPECT_FALSE(ShowsDebugButton());
    EXPECT_FALSE(ShowsDebugButtonAfter(SceneId::Shop));
    // With the mode off there is nothing to confirm, so the event opens no menu.
    disable.Invoke();
    EXPECT_FALSE(Menu().IsVisible());

    Launch();
    EXPECT_FALSE(SandboxMode::Enabled());
}

TEST_F(SandboxTest, TheDebugScenesMenuRaisesItsEventsAndComesBackAfterAPause) {
    Recorder<std::any> beans;
    GameEvent::GetOrCreate("Beans").AddListener(beans.Handler());
    const auto addDebugScene = [](std::string_view names) {
        AddScene(fmt::format(R"(
            - name: Debug
              components:
                - DebugSceneManager:
                    DisableSandboxModeEvent: Events/Disable
                    ActionPopulatorEvents: [Events/Beans]
                    Names: [{}])",
                             names),
                 "Debug");
    };
    // Two names for a single event: the scene is refused when the two lists differ in length.
    EXPECT_THAT(ContentErrorOf([&] { addDebugScene("Beans, Milk"); }), HasSubstr("for each of Names"));

    addDebugScene("Beans...");
    Play(1);
    EXPECT_THAT(Entries(), ElementsAre("Beans...", "-", "Disable Sandbox Mode"));
    Choose("Beans...");
    EXPECT_EQ(beans.heard.size(), 1U);
    // The menu closes for the action and is still away after 0.15 seconds, but back after 0.3.
    Play(0.15);
    EXPECT_FALSE(Menu().IsVisible());
    Play(0.15);
    EXPECT_TRUE(Menu().IsVisible());
}

}  // namespace
}  // namespace Sandbox
