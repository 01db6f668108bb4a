/*
 * Lets the monkey's Runner, whose gestures follow from a seed, loose on a one-button game. The
 * fixture writes the content, WriteScene() decides what sits on the button, and Outcome() plays a
 * fresh session and turns a breach into text to compare. Between them the tests cover a game that
 * passes, one that loses a change, and one where touches lead nowhere.
 */
#include <string>

#include "engine/content/TypeInfo.h"
#include "engine/ui/PointerHandlers.h"
#include "framework/FrameworkTypes.h"
#include "framework/variables/VariableKinds.h"
#include "playtest/Session.h"
#include "playtest/monkey/Runner.h"
#include "support/EngineTest.h"

namespace Playtest::Monkey {
namespace {

using namespace Engine;
using namespace Testing;
using OrrinCommon::IntVariable;
using OrrinCommon::Var;
using OrrinCommon::Variable;
using testing::HasSubstr;
using testing::StartsWith;

constexpr std::string_view kVariables = R"(
- {name: Level, IntVariable: {editorValue: 1, bindToPrefsStore: true}}
- {name: Experience, IntVariable: {bindToPrefsStore: true}}
- {name: Gold, IntVariable: {bindToPrefsStore: true}}
- {name: Energy, IntVariable: {editorValue: 100, bindToPrefsStore: true}}
- {name: Diamond, IntVariable: {editorValue: 20, bindToPrefsStore: true}}
)";

/// Takes a coin at every tap, and saves it unless it is told not to.
struct Till : SceneBehaviour, IPointerClickHandler {
    static void Describe(TypeInfo<Till>& type) { type.Field("saves", &Till::saves); }

    void OnPointerClick(PointerEvent& /*event*/) override {
        const auto gold = Var::Get<IntVariable>("Gold");
        gold->SetValue(gold->Value() + 1);
        if (saves) Variable::SavePrefsStore();
    }

    bool saves = true;
};

class MonkeyTest : public EngineTest {
protected:
    MonkeyTest()
        : EngineTest([](TypeRegistry& types) {
              OrrinCommon::RegisterFrameworkTypes(types);
              types.Add<Till>();
          }) {
        // Outcome() builds its own Session from m_Options, so the host that came with EngineTest
        // is let go first.
        m_Host.reset();
        WriteContent("scenes.yaml", "[Test]");
        WriteContent("data/Variables.yaml", kVariables);
    }

    void WriteScene(std::string_view till) const {
        WriteContent("scenes/Test.yaml", std::string(R"(
- {name: Input, components: [InputDispatcher]}
- name: Ui
  components: [Canvas, GraphicRaycaster]
  children:
    - {name: Till, rect: {size: 600}, components: [Image, )") +
                                             std::string(till) + "]}\n");
    }

    /// The report of the run's first breach, or "passed".
    std::string Outcome(int gestures, uint64_t seed) {
        // A new folder for each run keeps the saves of one out of the next; otherwise the repeated
        // run could start with other values and give another report.
        m_Options.dataFolder = m_Folder.Path() / fmt::format("data{}", ++m_Runs);
        // Built outside the try, so a launch that fails ends the test with its exception instead
        // of passing for a breach.
        Session session(m_Options);
        try {
            Runner(session, seed).Play(gestures);
            return "passed";
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }

    int m_Runs = 0;
};

TEST_F(MonkeyTest, PassesAGameThatSavesWhatItShows) {
    WriteScene("Till");
    EXPECT_EQ(Outcome(500, 1), "passed");
}

TEST_F(MonkeyTest, ReportsTheSeedAndTheGestureOfAnUnsavedChangeAndFindsItAgainThere) {
    WriteScene("Till: {saves: false}");
    const std::string report = Outcome(500, 3);
    EXPECT_THAT(report, StartsWith("monkey: seed 3, gesture "));
    // Till adds one coin a tap, so naming 1 shows that the run stopped at the first coin.
    EXPECT_THAT(report, HasSubstr(": Gold is 1, and nothing is saved\nThe last gestures:\n  tap "));
    EXPECT_EQ(Outcome(500, 3), report);
}

TEST_F(MonkeyTest, FailsAScreenWithNothingThatAnswersATouch) {
    WriteScene("Image");
    EXPECT_THAT(Outcome(2000, 1), HasSubstr("nothing that can be touched has led on"));
}

}  // namespace
}  // namespace Playtest::Monkey
