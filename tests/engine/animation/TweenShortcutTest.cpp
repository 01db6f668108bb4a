#include "TweenFixture.h"
#include "engine/content/Resources.h"
#include "engine/graphics/Material.h"
#include "engine/text/Text.h"

namespace Engine {
namespace {

class TweenShortcutTest : public Testing::TweenFixture {
protected:
    TweenShortcutTest() { AddScene("- {name: Label, components: [Text: {text: old}]}", "Labels"); }

    static Text& Label() { return Get<Text>("Label"); }
};

TEST_F(TweenShortcutTest, AFadeSharesTheColourWithATint) {
    Tweens::Tint(Label(), {0, 1, 0, 1}, 1);
    Tweens::Fade(Label(), 0, 1).SetEase(Ease::Linear);
    Frame(0.5F);
    Tweens::KillAll(Label());
    Frame(0.5F);
    EXPECT_EQ(Label().GetColor(), (Color{0.25F, 1, 0.25F, 0.5F}));
}

TEST_F(TweenShortcutTest, AMaterialPropertyMovesFromWhereItIs) {
    auto& material = Resources::Create<Material>();
    const PropertyId focus = Material::PropertyToId("_Focus");
    material.SetVector(focus, Vec4(4));
    Tweens::MaterialVector(material, focus, {0, 4, 8, 4}, 1);
    Frame(0.5F);
    Tweens::KillAll(material);
    Frame(0.5F);
    EXPECT_EQ(material.GetVector(focus), Vec4(1, 4, 7, 4));
}

TEST_F(TweenShortcutTest, TypesWholeCharactersAndTagsLetterByLetter) {
    Tweens::TypeText(Label(), "é☕<u>ab!", 8).SetEase(Ease::Linear).SetDelay(1);
    Frame(0.5F);
    EXPECT_EQ(Label().GetText(), "old");
    Frame(2.5F);
    EXPECT_EQ(Label().GetText(), "é☕");
    Frame(2);
    EXPECT_EQ(Label().GetText(), "é☕<u");
    Frame(4);
    EXPECT_EQ(Label().GetText(), "é☕<u>ab!");
}

TEST_F(TweenShortcutTest, RevealingSpendsNoTimeOnTagsAndRunsBackwardsToo) {
    Tweens::RevealText(Label(), "<u>café</u>", 4).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo);
    Frame(3);
    EXPECT_EQ(Label().MaxVisibleCharacters(), 3);
    Frame(4);
    EXPECT_EQ(Label().MaxVisibleCharacters(), 1);
    Frame(5);
    EXPECT_EQ(Label().MaxVisibleCharacters(), Text::kAllCharacters);
}

}  // namespace
}  // namespace Engine
