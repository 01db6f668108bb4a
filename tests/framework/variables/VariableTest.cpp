/*
 * Checks variables from authored value to stored text and back: naming, text formats, change
 * events, saving, lookups, arithmetic and binding from content. The fixture writes two variables,
 * Level bound to the prefs store and Mood not, so the difference shows after a restart. A value
 * reaches the store only through SavePrefsStore(), and listeners record what was announced or
 * written on the way. Some tests replace the fixture's content with their own before the first
 * lookup.
 */
#include <climits>
#include <locale>

#include "engine/core/Graveyard.h"
#include "engine/storage/PrefsStore.h"
#include "engine/ui/Button.h"
#include "framework/FrameworkTest.h"
#include "framework/variables/ReferenceKinds.h"

namespace OrrinCommon {
namespace {

using testing::ElementsAre;

// The prefix and the hash of "Level". From 23, each character gives hash * 31 + unit: 789, 24560,
// 761478, 23605919, 731783597. Changing the hash would orphan values that players have already
// stored.
constexpr std::string_view kLevelKey = "Variable_731783597";

class VariableTest : public FrameworkTest<> {
protected:
    // Written before a test body runs, so the first lookup in a test already finds this content.
    VariableTest() {
        WriteContent("data/Variables.yaml", R"(
- {name: Level, IntVariable: {editorValue: 3, bindToPrefsStore: true}}
- {name: Mood, StringVariable: {editorValue: calm}}
)");
    }

    // Drops what lives in memory, so that afterwards only the authored values and what was saved
    // remain.
    void Restart() {
        Step();
        Relaunch();
    }

    /// What a new variable of this kind stores after reading `text`, or "!" when it refuses it.
    template <class Kind>
    static std::string ReadAndWrite(std::string_view text) {
        Kind& variable = Variable::Create<Kind>();
        const std::string before = variable.Serialize();
        // Giving back the variable's own text, not the input, shows how the value was understood:
        // " +1200\n" comes back as "1200".
        if (Guarded([&] { variable.Deserialize(text); }, [](const std::exception&) {})) return variable.Serialize();
        EXPECT_EQ(variable.Serialize(), before) << "a refused text leaves the value alone";
        return "!";
    }
};

TEST_F(VariableTest, TheNameHashRunsOverUtf16Units) {
    EXPECT_EQ(Variable::NameToHash(""), 23);
    // The result is a signed 32-bit number that wraps around, so a longer name may well hash to a
    // negative one.
    EXPECT_EQ(Variable::NameToHash("GameTime"), -326293738);
    EXPECT_EQ(Variable::NameToHash("é"), 23 * 31 + 0xE9);
    // One visible character, but two UTF-16 units and so two rounds. Hashing its UTF-8 bytes would
    // take four rounds and give another key.
    EXPECT_EQ(Variable::NameToHash("🍵"), (23 * 31 + 0xD83C) * 31 + 0xDF75);
    EXPECT_EQ(Var::Get<IntVariable>("Level")->PrefsKey(), kLevelKey);
}

TEST_F(VariableTest, StoredTextsAreExactInAnyLocale) {
    struct Commas : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The global locale belongs to the whole process, so it is put back on leaving the test, even
    // after an exception. The locale object owns the facet made here and deletes it.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Commas));
    const ScopeExit restore([&] { std::locale::global(before); });

    // A bool is true only for exactly "1", and other text gives false rather than a refusal.
    // Integers allow surrounding space and one sign but no grouping, and refuse overflow. Floats
    // allow grouping commas before the point but not after it, and keep seven digits, so 16777216
    // becomes 1.677722E+07; too small a number becomes 0 and too large a one is refused. Doubles
    // keep fifteen digits. A colour ignores parts beyond the fourth but refuses three. A sprite
    // cannot be read from text.
    const std::tuple<std::string (*)(std::string_view), std::string, std::string> cases[] = {
        {ReadAndWrite<BoolVariable>, "1", "1"},
        {ReadAndWrite<BoolVariable>, "true", "0"},
        {ReadAndWrite<BoolVariable>, " 1", "0"},
        {ReadAndWrite<IntVariable>, " +1200\n", "1200"},
        {ReadAndWrite<IntVariable>, "-2147483648", "-2147483648"},
        {ReadAndWrite<IntVariable>, "2147483648", "!"},
        {ReadAndWrite<IntVariable>, "1,000", "!"},
        {ReadAndWrite<IntVariable>, "+-1", "!"},
        {ReadAndWrite<IntVariable>, "", "!"},
        {ReadAndWrite<LongVariable>, "-9223372036854775808", "-9223372036854775808"},
        {ReadAndWrite<LongVariable>, "9223372036854775808", "!"},
        {ReadAndWrite<FloatVariable>, "0.1", "0.1"},
        {ReadAndWrite<FloatVariable>, ".333333333", "0.3333333"},
        {ReadAndWrite<FloatVariable>, "1,000.5", "1000.5"},
        {ReadAndWrite<FloatVariable>, "0.0001", "0.0001"},
        {ReadAndWrite<FloatVariable>, "0.00001", "1E-05"},
        {ReadAndWrite<FloatVariable>, "9999999", "9999999"},
        {ReadAndWrite<FloatVariable>, "16777216", "1.677722E+07"},
        {ReadAndWrite<FloatVariable>, "-1e-60", "0"},
        {ReadAndWrite<FloatVariable>, "1e39", "!"},
        {ReadAndWrite<FloatVariable>, "NaN", "NaN"},
        {ReadAndWrite<FloatVariable>, "-Infinity", "-Infinity"},
        {ReadAndWrite<FloatVariable>, "inf", "!"},
        {ReadAndWrite<FloatVariable>, "0.5,1", "!"},
        {ReadAndWrite<DoubleVariable>, "123456789012345.6", "123456789012346"},
        {ReadAndWrite<DoubleVariable>, "1E15", "1E+15"},
        {ReadAndWrite<StringVariable>, " a&b ", " a&b "},
        {ReadAndWrite<ColorVariable>, "1&0.5&0&1&9", "1&0.5&0&1"},
        {ReadAndWrite<ColorVariable>, "1&0.5&0", "!"},
        {ReadAndWrite<Vector3Variable>, "2&-0.25&10", "2&-0.25&10"},
        {ReadAndWrite<Vector3Variable>, "2&x&10", "!"},
        {ReadAndWrite<SpriteVariable>, "ui/panel", "!"},
    };
    for (const auto& [readAndWrite, text, stored] : cases) EXPECT_EQ(readAndWrite(text), stored) << text;
}

TEST_F(VariableTest, OnlyARealChangeIsAnnouncedAndSaved) {
    IntVariable& level = *Var::Get<IntVariable>("Level");
    Recorder<int> changes;
    Recorder<Variable::StoredPair> writes;
    level.OnModified().AddListener(changes.Handler());
    level.OnSerialized().AddListener(writes.Handler());

    // Level is authored as 3, so this changes nothing. The silent write of 4 does change it, but
    // does not mark it for saving, and no key appears.
    level.SetValue(3);
    level.SetValueWithoutNotify(4);
    Variable::SavePrefsStore();
    EXPECT_FALSE(PrefsStore::HasKey(kLevelKey));

    level.SetValue(5);
    level.SetValue(5);
    Var::Get<StringVariable>("Mood")->SetValue("busy");
    // The second save has nothing left to write. Mood did change, but is not bound to the store
    // and so does not appear among the writes.
    Variable::SavePrefsStore();
    Variable::SavePrefsStore();
    EXPECT_THAT(changes.heard, ElementsAre(5));
    EXPECT_THAT(writes.heard, ElementsAre(Variable::StoredPair(kLevelKey, "5")));

    // Changed but not saved, so the restart brings back 5 from the store. Mood returns to its
    // authored text.
    level.SetValue(6);
    Restart();
    EXPECT_EQ(Var::GetVal<int>("Level"), 5);
    EXPECT_EQ(Var::GetVal<std::string>("Mood"), "calm");
}

TEST_F(VariableTest, AnUnreadableStoredTextIsLoggedAndLeavesTheAuthoredValue) {
    PrefsStore::SetString(kLevelKey, "abc");
    Recorder<int> changes;
    // The variable is loaded and listened to first, because Initialize() announces the value it
    // settles on.
    Resources::Load<IntVariable>("Variables/Level")->OnModified().AddListener(changes.Handler());

    Variable::Initialize();
    EXPECT_THAT(changes.heard, ElementsAre(3));
    EXPECT_EQ(m_Log.Take(LogLevel::Error, "'abc' is not a number"), 1);
    Variable::SavePrefsStore();
    // The failed reading does not mark the variable as changed, so saving leaves the stored text
    // as it was.
    EXPECT_EQ(PrefsStore::GetString(kLevelKey), "abc");
}

TEST_F(VariableTest, LookupsConvertNothing) {
    EXPECT_THROW(Var::Get<BoolVariable>("Level"), InvalidCastError);
    // A missing variable gives null, unlike one of the wrong kind, which throws. Both calls warn,
    // and one of them also logs an error.
    EXPECT_FALSE(Var::Get<IntVariable>("Tips", true));
    EXPECT_FALSE(Var::Get<IntVariable>("Tips"));
    EXPECT_EQ(m_Log.Take(LogLevel::Error, "Variable is not loaded."), 1);
    EXPECT_EQ(m_Log.Take(LogLevel::Warning, "Variable is not loaded, returning null"), 2);

    // Starts at 1 to show that a failed attempt overwrites it with 0.
    int64_t wide = 1;
    EXPECT_FALSE(Var::TryGetVal("Level", wide));
    EXPECT_EQ(wide, 0);
    EXPECT_EQ(Var::GetVal<int64_t>("Level", 7), 7);
    // Two lookups asked for the wrong type, but only one message is logged.
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Variable Level is of type int while the requested type is long."), 1);
    EXPECT_EQ(std::any_cast<int>(Var::GetVal<std::any>(Variable::NameToHash("Level"))), 3);
    // Even a number that would fit is refused when it comes as int64_t for an int.
    EXPECT_THROW(Var::Get<Variable>("Level")->SetValueAsObject(wide), InvalidCastError);
}

TEST_F(VariableTest, OfTwoNamesThatHashAlikeTheFirstIsFound) {
    // Both names hash alike, since 65 * 31 + 97 and 66 * 31 + 66 are both 2112. Variables are kept
    // by hash, so asking for BB gives the 1 that was authored for Aa.
    WriteContent("data/Variables.yaml", "[{name: Aa, IntVariable: {editorValue: 1}}, {name: BB, IntVariable: {}}]");
    EXPECT_EQ(Var::GetVal<int>("BB"), 1);
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Variables already contain name BB"), 1);
}

TEST_F(VariableTest, EqualityAndArithmeticAreDefinedAtTheEdges) {
    auto& count = Variable::Create<IntVariable>();
    count.SetValue(INT_MAX);
    // Wraps to INT_MIN, whose negation wraps to INT_MIN again.
    count.Add(1);
    count.Negate();
    EXPECT_EQ(count.Value(), INT_MIN);

    // Writes the same value twice and counts the announcements: 0 if it equals the initial value,
    // 1 if it is new and equals itself, 2 if it does not even equal itself.
    const auto changesOfTwoWrites = []<class Kind>(Kind& variable, typename Kind::Held value) {
        Recorder<typename Kind::Held> changes;
        variable.OnModified().AddListener(changes.Handler());
        variable.SetValue(value);
        variable.SetValue(value);
        return changes.heard.size();
    };
    // A float or colour treats NaN as equal to NaN, so the second write is quiet; a vector does
    // not and announces both. Negative zero equals the initial 0.
    EXPECT_EQ(changesOfTwoWrites(Variable::Create<FloatVariable>(), NAN), 1U);
    EXPECT_EQ(changesOfTwoWrites(Variable::Create<FloatVariable>(), -0.0F), 0U);
    EXPECT_EQ(changesOfTwoWrites(Variable::Create<ColorVariable>(), {NAN, 0, 0, 0}), 1U);
    EXPECT_EQ(changesOfTwoWrites(Variable::Create<Vector3Variable>(), {NAN, 0, 0}), 2U);

    const Ref<SceneNode> gone = SceneNode::Create("Gone");
    Destroy(gone);
    Step();
    // A reference to a destroyed node equals the empty one that a new variable holds, so not even
    // the first write is a change.
    EXPECT_EQ(changesOfTwoWrites(Variable::Create<SceneNodeVariable>(), gone), 0U);
}

TEST_F(VariableTest, ContentCanAuthorEveryKindAndBindItsOperations) {
    WriteContent("data/Variables.yaml", R"(
- {name: Bool, BoolVariable: {editorValue: true}}
- {name: Int, IntVariable: {editorValue: 2}}
- {name: Long, LongVariable: {editorValue: 5000000000}}
- {name: Float, FloatVariable: {editorValue: 0.5}}
- {name: Double, DoubleVariable: {editorValue: 0.1, value: 0.2, bindToPrefsStore: true}}
- {name: String, StringVariable: {editorValue: tea}}
- {name: Color, ColorVariable: {editorValue: [1, 0.5, 0, 1]}}
- {name: Vector, Vector3Variable: {editorValue: [1, 2, 3]}}
- {name: Node, SceneNodeVariable: {}}
- {name: Sprite, SpriteVariable: {editorValue: icons/energy}}
- {name: Animator, AnimatorVariable: {}}
- {name: Curve, AnimationCurveVariable: {editorValue: [[0, 4], [1, 6]]}}
- {name: Layers, LayerMaskVariable: {editorValue: [0, 5]}}
)");
    // Puts the authored value in place of the one held, which for Double turns 0.2 into 0.1.
    Variable::Initialize();
    AddScene(R"(
- name: A
  components:
    - Animator: {}
    - Button:
        onClick:
          - {target: Variables/Bool, call: BoolVariable.Negate}
          - {target: Variables/Int, call: IntVariable.Add, with: 1}
          - {target: Variables/Int, call: IntVariable.Multiply, with: Variables/Int}
          - {target: Variables/Int, call: IntVariable.Negate}
          - {target: Variables/Long, call: LongVariable.Add, with: -1}
          - {target: Variables/Float, call: FloatVariable.Add, with: Variables/Float}
          - {target: Variables/Float, call: FloatVariable.Multiply, with: 2.5}
          - {target: Variables/String, call: StringVariable.SetValue, with: coffee}
          - {target: Variables/Color, call: ColorVariable.Add, with: [1, 1, 1, 0]}
          - {target: Variables/Color, call: ColorVariable.Multiply, with: [1, 0.5, 0.25, 0.5]}
          - {target: Variables/Vector, call: Vector3Variable.SetValueWithoutNotify, with: [0, 0, 0]}
          - {target: Variables/Vector, call: Variable.ResetToEditorValue}
          - {target: Variables/Node, call: SceneNodeVariable.SetValue, with: .}
          - {target: Variables/Animator, call: AnimatorVariable.SetValue, with: .}
)");
    // Listeners run in the order written, and an argument that names a variable is read at its
    // call: Int goes 2, 3, 9, -9. Colour goes to (2, 1.5, 1, 1) and then (2, 0.75, 0.25, 0.5), so
    // no part is clamped to 1. Vector is zeroed without notice and then reset to 1, 2, 3.
    Get<Button>("A").OnClick().Invoke();

    std::vector<std::string> stored;
    for (const char* name : {"Bool", "Int", "Long", "Float", "Double", "String", "Color", "Vector"}) {
        stored.push_back(Var::Get<Variable>(name)->Serialize());
    }
    EXPECT_THAT(stored, ElementsAre("0", "-9", "4999999999", "2.5", "0.1", "coffee", "2&0.75&0.25&0.5", "1&2&3"));
    EXPECT_TRUE(Var::Get<Variable>("Double")->IsDirty()) << "it held another value until it was restored";
    EXPECT_EQ(Var::GetVal<Ref<SceneNode>>("Node")->Name(), "A");
    EXPECT_EQ(Var::GetVal<Ref<Component>>("Animator").Get(), &Get<Animator>("A"));
    EXPECT_EQ(Var::GetVal<Ref<Sprite>>("Sprite")->Name(), "energy");
    EXPECT_EQ(Var::GetVal<AnimationCurve>("Curve").Evaluate(1), 6);
    // Layers 0 and 5 set bits 0 and 5.
    EXPECT_EQ(Var::GetVal<LayerMask>("Layers").bits, 0b100001U);
}

// Runs against the game's own content, so renaming a variable there, changing its kind or
// unbinding it from the store fails here.
TEST_F(VariableTest, TheGameHasEveryVariableThatItLooksUp) {
    UseGameContent();
    for (const char* name : {"Level", "Gold", "Energy", "Diamond", "Experience", "TotalUnlockedItemCount"}) {
        EXPECT_TRUE(Var::Get<IntVariable>(name)->BindToPrefsStore()) << name;
    }
    for (const char* name : {"GameTime", "InfiniteEnergyDeadline"}) {
        EXPECT_TRUE(Var::Get<LongVariable>(name)->BindToPrefsStore()) << name;
    }
    for (const char* name : {"SFXDisabled", "HapticsDisabled", "SandboxModeEnabled", "DebugSceneNavButtonVisible"}) {
        EXPECT_TRUE(Var::Get<BoolVariable>(name)->BindToPrefsStore()) << name;
    }
    // For these only the presence counts: they are looked up as plain variables, with no demand on
    // kind or binding.
    for (const char* name : {"BannerEnabled", "BannerVisible", "Max Iteration Count"}) {
        EXPECT_TRUE(Var::Get<Variable>(name)) << name;
    }
}

}  // namespace
}  // namespace OrrinCommon
