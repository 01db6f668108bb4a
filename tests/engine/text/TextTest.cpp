/*
 * Draws a single label into a draw list of its own, without a canvas, and reads back the quads:
 * their number, order, colour and bounds. Bounds are relative to the label's pivot, so a centred
 * label straddles zero. Settings are changed between draws to show that the next draw picks them
 * up.
 */
#include "engine/content/Resources.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Text.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace Engine {
namespace {

class TextTest : public Testing::EngineTest {
protected:
    static Text& AddLabel(std::string_view fields) {
        AddScene(fmt::format("- {{name: Label, rect: {{size: [400, 100]}}, components: [Text: {{{}}}]}}", fields));
        return Get<Text>("Label");
    }

    static std::vector<DrawnQuad> Draw(Text& label, const Color& color = Color::White()) {
        DrawList list;
        label.Draw(list, color);
        return list.Quads();
    }
};

TEST_F(TextTest, AllOutlinesLieBehindAllFillsAndFadeWithThem) {
    const auto quads = Draw(AddLabel(R"(text: a b, outlineColor: "#0000FF")"), {1, 0, 0, 0.2F});
    ASSERT_EQ(quads.size(), 6);
    for (int i = 0; i < 6; ++i) {
        // Two visible letters give four outline quads and two fills, as the blank draws nothing.
        // The outline's alpha is the square of the fill's: 0.2 * 0.2 = 0.04.
        EXPECT_THAT(quads[i].paint.color, Testing::IsColor(i < 4 ? Color{0, 0, 1, 0.04F} : Color{1, 0, 0, 0.2F}));
    }
    EXPECT_LT(quads[0].Bounds().y, quads[2].Bounds().y);
    EXPECT_EQ(quads[2].Bounds(), quads[4].Bounds());
    EXPECT_LT(quads[2].paint.edge, quads[4].paint.edge);
}

TEST_F(TextTest, InlineSpritesFadeButTakeNoTint) {
    const auto quads = Draw(AddLabel("text: <sprite name=GOLD>"), {1, 0, 0, 0.2F});
    ASSERT_EQ(quads.size(), 1);
    EXPECT_EQ(quads[0].uvs[0], Resources::Load<Sprite>("icons/gold")->Uv().Min());
    EXPECT_EQ(quads[0].paint.color, (Color{1, 1, 1, 0.2F}));
    EXPECT_NEAR(glm::length(quads[0].Bounds().Center()), 0, 0.01);
}

TEST_F(TextTest, HiddenCharactersKeepTheOthersInPlace) {
    Text& label = AddLabel("text: a<u>b</u>c<sprite name=GOLD>");
    const auto all = Draw(label);
    EXPECT_EQ(label.CharacterCount(), 4);
    EXPECT_EQ(all.size(), 5);

    label.SetMaxVisibleCharacters(2);
    const auto typed = Draw(label);
    // These are a, b and the underline of b; c and the sprite make up the five of the full label.
    ASSERT_EQ(typed.size(), 3);
    EXPECT_EQ(typed[1].Bounds(), all[1].Bounds());
}

TEST_F(TextTest, FollowsItsTextItsSettingsAndItsRectangle) {
    Text& label = AddLabel("text: <u>, alignment: Left");
    // The tag alone leaves nothing to draw; as plain text it is three characters.
    EXPECT_EQ(Draw(label).size(), 0);
    label.SetRichText(false);
    EXPECT_EQ(Draw(label).size(), 3);
    label.SetText("a a");
    const auto wide = Draw(label);
    ASSERT_EQ(wide.size(), 2);

    label.GetTransform().SetPivot({0, 0.5F});
    // Moving the pivot from the centre of the 400 wide rectangle to its left edge shifts the
    // bounds by 200.
    EXPECT_NEAR(Draw(label)[0].Bounds().x, wide[0].Bounds().x + 200, 0.01);
    // This is too narrow for both letters on one line, so the second starts under the first.
    label.GetTransform().SetSize({30, 100});
    const auto narrow = Draw(label);
    EXPECT_EQ(narrow[1].Bounds().x, narrow[0].Bounds().x);
}

TEST_F(TextTest, RefusesSizesThatCannotBeDrawn) {
    for (const char* fields : {"fontSize: 0", "minFontSize: 50", "outlineWidth: 4"}) {
        EXPECT_THAT(ContentErrorOf([fields] { AddLabel(fields); }), testing::StartsWith("Test.yaml:1:")) << fields;
    }
}

}  // namespace
}  // namespace Engine
