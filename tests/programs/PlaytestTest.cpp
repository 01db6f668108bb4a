/*
 * Checks the scripts of the playtest tool, from their parsing to their verdict. Most tests write a
 * script to a file and let Script play it in a Session, where Outcome() gives "passed" or the
 * complaint with its line. The Session is passed in rather than made there, so several scripts can
 * follow each other in one running game, and a test can change saves or nodes in between. The last
 * two tests run the playtest program itself and look at its exit code, output and screenshots.
 */
#include "engine/content/TypeInfo.h"
#include "engine/core/Files.h"
#include "engine/core/Graveyard.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceClock.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/services/Outages.h"
#include "engine/services/RemoteConfig.h"
#include "engine/storage/PrefsStore.h"
#include "engine/ui/PointerHandlers.h"
#include "framework/variables/Variable.h"
#include "playtest/Script.h"
#include "playtest/Session.h"
#include "support/EngineTest.h"
#include "support/Process.h"

namespace Playtest {
namespace {

using namespace Engine;
using namespace Testing;
using testing::EndsWith;
using testing::HasSubstr;

// The nodes of Ui differ in what a touch or a look meets there. Lid is smaller than Slot2 but lies
// over its middle, where touches land. Away holds another Slot1 on a canvas that is off and comes
// first, so slot:1 has to pass over it to find the one under Ui.
constexpr std::string_view kScene = R"(
- {name: Input, components: [InputDispatcher]}
- name: Away
  components: [Canvas: {enabled: false}, GraphicRaycaster]
  children: [{name: Slot1, rect: {size: 100}, components: [Image]}]
- name: Ui
  components: [Canvas, GraphicRaycaster, Image]
  children:
    - {name: Slot1, rect: {position: [0, 300], size: 100}, components: [Image, Toggle: {onNode: ./Mark}], children: [name: Mark]}
    - {name: Slot2, rect: {size: 100}, components: [Image]}
    - {name: Lid, rect: {size: 50}, components: [Image]}
    - {name: Closed, active: false, children: [name: Inner]}
    - {name: Faded, rect: {size: 100}, components: [CanvasGroup: {alpha: 0}]}
    - {name: Far, rect: {position: [2000, 0], size: 100}, components: [Image]}
    - {name: Ghost, rect: {position: [200, 0], size: 100}, components: [Image, CanvasGroup: {blocksRaycasts: false}]}
    - {name: Label, components: [Text: {text: Latte}]}
    - {name: Jammed, rect: {position: [-200, 0], size: 100}, components: [Image, Grinder]}
)";

struct Grinder : SceneBehaviour, IPointerClickHandler {
    void OnPointerClick(PointerEvent& /*event*/) override {
        // Logged before the throw, so one tap leaves both a plain line and an error for the
        // scripts to find.
        Log::Message("grinding");
        throw std::runtime_error("a stone in the beans");
    }
};

class PlaytestTest : public EngineTest {
protected:
    PlaytestTest() : EngineTest([](TypeRegistry& types) { types.Add<Grinder>(); }) {
        m_Host.reset();
        WriteContent("scenes.yaml", "[Test]");
        WriteContent("scenes/Test.yaml", kScene);
    }

    std::filesystem::path WriteScript(std::string_view text) const {
        m_Folder.Write("test.play", text);
        return m_Folder.Path() / "test.play";
    }

    /// The script's complaint, or "passed".
    std::string Outcome(Session& session, std::string_view text) const {
        try {
            Script(WriteScript(text)).Play(session);
            return "passed";
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }
};

TEST_F(PlaytestTest, FailsWithTheLineAndTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"\n# comment\ntap Test/Ui/Slot2", "3: Test/Ui/Slot2 is covered by Test/Ui/Lid"},
        {"drag slot:1 slot:2", "1: slot:2 is covered by Test/Ui/Lid"},
        {"tap slot:3", "1: no scene has a node named Slot3"},
        {"tap Shop/Ui", "1: the scene 'Shop' is not loaded"},
        {"tap Test/Ui/Cup", "1: there is no node Test/Ui/Cup"},
        {"tap Test/Ui/Closed/Inner", "1: Test/Ui/Closed/Inner is hidden: Test/Ui/Closed is not active"},
        {"hold Test/Away/Slot1 1", "1: Test/Away/Slot1 is hidden: its canvas is switched off"},
        {"tap Test/Ui/Far", "1: Test/Ui/Far is hidden: it is out of view"},
        {"tap Test/Ui/Ghost", "1: Test/Ui/Ghost lets a touch in its middle pass through"},
        {"release", "1: the finger is not down"},
        {"press 1,1\ntap 1,1", "2: the finger is already down"},
        {"expect visible Test/Ui/Faded", "1: Test/Ui/Faded is hidden: it is faded out"},
        {"expect hidden Test/Ui/Lid", "1: Test/Ui/Lid is visible"},
        {"expect text Test/Ui/Label Mocha", "1: Test/Ui/Label reads 'Latte', not 'Mocha'"},
        {"expect error stone", "1: no error in the log contains 'stone'"},
        {"tap Test/Ui/Jammed", "1: unexpected in the log: runtime_error: a stone in the beans"},
        {"tap Test/Ui/Jammed\nwait 1\nexpect error stone", "1: unexpected in the log: runtime_error: a stone"},
        {"tap Test/Ui/Jammed\nexpect not logged grind", "2: a line in the log contains 'grind'"},
        {"tap Test/Ui/Jammed\nexpect logged grind\nexpect logged grind", "3: no line in the log contains 'grind'"},
        {"wait for Test/Ui/Slot2 0.5", "1: after 0.5 s, Test/Ui/Slot2 is covered by Test/Ui/Lid"},
        {"expect variable Gold 0", "1: the variable Gold is not saved"},
        {"expect change Gold 0", "1: Gold has not been noted"},
        // These are found before the first line, which would fail, is played.
        {"release\npinch 1,1", "2: unknown verb in 'pinch 1,1'"},
        {"release\nwait", "2: expected seconds, found the end of the line"},
        {"release\nwait nan", "2: expected seconds, found 'nan'"},
        {"release\nwait -1", "2: the seconds are negative"},
        {"release\ntap slot:x", "2: expected slot:N, Scene/Node or x,y, found 'slot:x'"},
        {"release\noutage Water", "2: there is no service 'Water'"},
        {"release\nset Level high", "2: expected a whole number, found 'high'"},
        {"release\nexpect variable Gold 5..4", "2: expected a number or LOW..HIGH, found '5..4'"},
        {"release\ntap 1,1 2,2", "2: '2,2' is more than this verb takes"},
    };
    for (const auto& [script, complaint] : cases) {
        Session session(m_Options);
        // The path and the number are joined here, so the line has to match exactly, while the
        // text may go on after the expected part.
        EXPECT_THAT(Outcome(session, script), HasSubstr(std::string("test.play:") + complaint));
    }
}

TEST_F(PlaytestTest, TouchesTheSlotThatIsInReachAndLetsAnExpectedErrorPass) {
    Session session(m_Options);
    // The carriage returns check that Windows line endings do not become part of a name.
    EXPECT_EQ(Outcome(session, "tap slot:1\r\nexpect visible Test/Ui/Slot1/Mark\r\n"), "passed");
    // The point 340,960 is the middle of Jammed, 200 left of the screen's centre at 540,960.
    EXPECT_EQ(Outcome(session, "tap 340,960\nexpect  logged grinding\nexpect error a stone"), "passed");
}

TEST_F(PlaytestTest, ExpectsOnlyWhatIsOnDiskHoweverItIsQuoted) {
    Session session(m_Options);
    EXPECT_THAT(Outcome(session, "expect saved gold"), EndsWith("1: nothing is saved under gold"));

    PrefsStore::SetInt("gold", 5);
    PrefsStore::SetString("last order", R"({"for":"Zoë's #1 fan"})");
    PrefsStore::SetString("empty", "");
    // Only what precedes this commit reaches the disk. The later 6 for gold and the tips stay in
    // memory, so the script has to find gold at 5 and no tips.
    PrefsStore::Commit();
    session.Step();
    PrefsStore::SetInt("gold", 6);
    PrefsStore::SetInt("tips", 1);

    // After gold 5 the # opens a comment, but inside the JSON it belongs to the value. The JSON
    // may be written bare or as a quoted string with escapes, and both must match the same record.
    EXPECT_EQ(Outcome(session, R"(
        expect saved gold
        expect saved gold 5   # it's still "5"
        expect saved gold '5'
        expect saved empty ""
        expect saved "last order" {"for":"Zoë's #1 fan"}
        expect saved "last order" "{\"for\":\"Zoë's #1 fan\"}"
        expect not saved tips)"),
              "passed");
    EXPECT_THAT(Outcome(session, "expect saved gold 6"), EndsWith("1: gold is saved as '5', not '6'"));
    EXPECT_THAT(Outcome(session, "expect not saved gold"), EndsWith("1: gold is saved, as '5'"));
}

TEST_F(PlaytestTest, ChecksASavedVariableAndItsChange) {
    Session session(m_Options);
    const auto save = [&session](const char* value) {
        PrefsStore::SetString(OrrinCommon::Variable::PrefsKeyFor("Till Total"), value);
        PrefsStore::Commit();
        session.Step();
    };
    save("1500");
    // The note has to outlast the restart, since the changes below are measured from the 1500 it
    // took.
    ASSERT_EQ(Outcome(session, "note 'Till Total'\nrestart"), "passed");
    save("1200");

    // The change is 1200 - 1500 = -300. That is the lower end of -300..0, so the ends of a range
    // count, and it lies just outside -400..-301.
    const std::pair<const char*, const char*> cases[] = {
        {"expect variable 'Till Total' 1200", "passed"},
        {"expect variable 'Till Total' 1201", "Till Total is saved as 1200, not 1201"},
        {"expect change 'Till Total' -300..0", "passed"},
        {"expect change 'Till Total' -400..-301", "Till Total has changed by -300, not -400..-301"},
    };
    for (const auto& [script, outcome] : cases) EXPECT_THAT(Outcome(session, script), EndsWith(outcome));
}

TEST_F(PlaytestTest, WaitsForANodeNoLongerThanItMust) {
    Session session(m_Options);
    // Lid goes after two seconds, so the wait must end then, give or take three frames, and not
    // run on to its limit.
    Destroy(Node("Ui/Lid"), 2);
    EXPECT_EQ(Outcome(session, "wait for Test/Ui/Slot2"), "passed");
    EXPECT_NEAR(Time::Now(), 2, 3 * kFrameTime);
}

TEST_F(PlaytestTest, RemoteValuesAndOutagesHoldOverARestart) {
    Session session(m_Options);
    ASSERT_EQ(Outcome(session, "remote motto one more cup\noutage Ads\noutage Social\nend outage Social"), "passed");
    for (int launch = 0; launch < 2; ++launch) {
        EXPECT_EQ(RemoteConfig::Get().GetString("motto", ""), "one more cup");
        EXPECT_TRUE(Outages::IsDown(OutsideService::Ads));
        EXPECT_FALSE(Outages::IsDown(OutsideService::Social));
        session.Restart(0);
    }
}

TEST_F(PlaytestTest, ARestartKillsTheGameAndMovesTheClockEitherWay) {
    Session session(m_Options);
    for (const auto& [script, seconds] :
         {std::pair("restart 600", 600), {"restart", 0}, {"wait 2\nrestart -60", -58}}) {
        // Never committed, so it must be gone after a restart that kills the game without letting
        // it save.
        PrefsStore::SetInt("unsaved", 1);
        const int64_t before = DeviceClock::Get().UnixMilliseconds();
        ASSERT_EQ(Outcome(session, script), "passed");

        constexpr int kFirstFrame = 17;
        // After wait 2 and restart -60 the clock stands at 2000 - 60000 + 17 = -57983 ms from
        // where it was. An exact match needs a clock that moves with the frames and not with real
        // time.
        EXPECT_EQ(DeviceClock::Get().UnixMilliseconds() - before, seconds * 1000 + kFirstFrame) << script;
        EXPECT_FALSE(PrefsStore::HasKey("unsaved"));
    }
}

TEST_F(PlaytestTest, TheProgramReportsThroughItsExitCode) {
    // The damage is met before the first line runs, so the complaint says "at launch" where a line
    // number would be.
    m_Folder.Write("data/settings.db", "damaged");
    Process failing({Program("playtest"), "--data-dir", m_Options.dataFolder, WriteScript("wait 1")});
    EXPECT_EQ(failing.ExitCode(), 1);
    EXPECT_THAT(failing.Output(), HasSubstr("test.play: at launch: unexpected in the log: The saves in"));

    Process lost({Program("playtest"), "absent.play"});
    EXPECT_EQ(lost.ExitCode(), 1);
    EXPECT_EQ(lost.Output(), "error: absent.play: the script is missing or cannot be read\n");
}

TEST_F(PlaytestTest, TheProgramNeedsNoDisplayAndItsRunsRepeatToThePixel) {
    const std::string script = WriteScript("drag slot:7 slot:2\nwait 0.3\nscreenshot new/folder/shot.png");
    const auto play = [&script] {
        // The x11 driver cannot open a window without DISPLAY, so the run succeeds only if the
        // program does not depend on either.
        Process run({"-u", "DISPLAY", "SDL_VIDEODRIVER=x11", kNoLeakCheck, Program("playtest"), "--content",
                     SourceFolder() / "tests/fixtures/gallery", "--screen", "1080x2000", script});
        EXPECT_EQ(run.ExitCode(), 0) << run.Output();
        return DecodeImage(ReadFile(run.WorkingDirectory() / "new/folder/shot.png").value());
    };
    const Bitmap first = play();
    EXPECT_EQ(first.height, 2000);
    EXPECT_TRUE(play() == first);
}

}  // namespace
}  // namespace Playtest
