/*
 * Types, presses keys and taps on a text field built from a scene, then checks its text, label,
 * hint and caret. The two listeners that AddField registers write into m_Heard, so one list shows
 * both what was reported and in which order. Keys reach the field only while it has focus, which
 * comes from Focus or a tap.
 */
#include "engine/text/Text.h"
#include "engine/text/TextField.h"
#include "support/GestureTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class TextFieldTest : public Testing::GestureTest {
protected:
    // The fields go straight into the TextField's settings. Listeners named there are registered
    // while the scene loads, ahead of the two added below.
    TextField& AddField(std::string_view fields) {
        AddScene(fmt::format(R"(
- name: Screen
  components: [Canvas, GraphicRaycaster, InputDispatcher]
  children:
    - name: Field
      rect: {{size: [200, 60]}}
      components: [Image, TextField: {{label: ./Label, placeholder: ./Hint, caret: ./Caret, {}}}]
      children:
        - {{name: Hint, components: [Text]}}
        - {{name: Label, rect: {{anchor: fill}}, components: [Text]}}
        - {{name: Caret, components: [Image]}}
)",
                             fields));
        auto& field = Get<TextField>("Screen/Field");
        field.OnValueChanged().AddListener({&field, [this](std::string text) { m_Heard.push_back(std::move(text)); }});
        field.OnSubmit().AddListener(
            {&field, [this](const std::string& text) { m_Heard.push_back("submit " + text); }});
        return field;
    }

    static const std::string& Shown() { return Get<Text>("Screen/Field/Label").GetText(); }
    static bool IsShown(const std::string& child) { return Get<Graphic>("Screen/Field/" + child).Enabled(); }
    static float CaretX() { return Node("Screen/Field/Caret").GetTransform().LocalPosition().x; }

    std::vector<std::string> m_Heard;
};

TEST_F(TextFieldTest, EditsWholeCharactersAtTheCaretAndReportsOnlyChanges) {
    TextField& field = AddField("characterLimit: 4");
    TypeText("unheard");
    EXPECT_TRUE(IsShown("Hint"));
    Tap("Screen/Field");
    // The line feed and the stray byte are dropped, which leaves three characters.
    TypeText("c\n\xFF\u00E9\u20AC");
    EXPECT_FALSE(IsShown("Hint"));
    // Delete finds nothing after the caret, Left steps over the euro sign, and Backspace takes the
    // whole two-byte character before it.
    for (const Key key : {Key::Delete, Key::Left, Key::Backspace}) PressKey(key);
    // Two places are left of four, so "af" goes in; the 'e' and the later 'x' are refused and not
    // reported.
    TypeText("afe");
    TypeText("x");
    for (const Key key : {Key::Home, Key::Backspace, Key::Right, Key::Delete, Key::End, Key::Backspace, Key::Enter}) {
        PressKey(key);
    }
    TypeText("x");
    field.SetTextWithoutNotify("<u>tea");
    // The text is cut to four characters, and the three of the tag count as plain ones.
    EXPECT_EQ(Get<Text>("Screen/Field/Label").CharacterCount(), 4);
    field.SetText("");

    EXPECT_THAT(m_Heard, ElementsAre("c\u00E9\u20AC", "c\u20AC", "caf\u20AC", "cf\u20AC", "cf", "submit cf", ""));
}

TEST_F(TextFieldTest, ListenersHearWhatWasEnteredEvenIfAnEarlierOneClearsTheField) {
    const std::string clear = "{call: TextField.SetTextWithoutNotify, with: ''}";
    TextField& field = AddField(fmt::format("text: tea, onSubmit: {0}, onValueChanged: {0}", clear));
    field.Focus();
    PressKey(Key::Enter);
    field.SetText("cocoa");
    EXPECT_THAT(m_Heard, ElementsAre("submit tea", "cocoa"));
}

TEST_F(TextFieldTest, AMaskedFieldGivesItsLabelOnlyDots) {
    EXPECT_EQ(AddField("masked: true, text: th\u00E9").GetText(), "th\u00E9");
    EXPECT_EQ(Shown(), "\u2022\u2022\u2022");
}

TEST_F(TextFieldTest, LongTextScrollsWithTheCaretAndATapPlacesIt) {
    TextField& field = AddField("text: a double espresso with cream");
    EXPECT_THAT(Shown(), testing::StartsWith("a double"));
    field.Focus();
    EXPECT_THAT(Shown(), testing::EndsWith("with cream"));
    EXPECT_LE(Get<Text>("Screen/Field/Label").PreferredWidth(), 200);
    // The field is 200 wide about its centre, so its text starts at -100.
    EXPECT_NEAR(CaretX(), Get<Text>("Screen/Field/Label").PreferredWidth() - 100, 0.01);

    const std::string tail = Shown();
    // A tap at the left edge puts the caret before the first visible character, so the bar lands
    // just ahead of the old tail.
    Tap(Node("Screen/Field").GetTransform().WorldBounds().Min() + 1.0F);
    TypeText("|");
    EXPECT_THAT(field.GetText(), testing::EndsWith("|" + tail));
}

TEST_F(TextFieldTest, TheCaretBlinksOnlyWhileTheFieldHasTheKeyboard) {
    TextField& field = AddField("");
    EXPECT_FALSE(IsShown("Caret"));
    field.Focus();
    EXPECT_TRUE(IsShown("Caret"));
    Play(0.7);
    EXPECT_FALSE(IsShown("Caret"));
    // Typing restarts the blink with the caret showing.
    TypeText("a");
    EXPECT_TRUE(IsShown("Caret"));
    Tap({5, 5});
    EXPECT_FALSE(IsShown("Caret"));

    field.Focus();
    field.SetEnabled(false);
    EXPECT_FALSE(KeyboardFocus::IsTextInputWanted());
}

}  // namespace
}  // namespace Engine
