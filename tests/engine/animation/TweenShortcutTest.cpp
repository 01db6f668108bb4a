/*
 * Checks the ready-made tweens for transforms, UI, sprites, materials and text. The fixture adds a
 * label to the scene with Box. Properties are mostly checked halfway through a tween, which is
 * then killed through its target and given another half second, proving that it moved from the
 * current value and really stopped. The text tests instead follow typing and revealing to the end.
 */
#include <functional>

#include "TweenFixture.h"
#include "engine/content/Resources.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace Engine {
namespace {

class TweenShortcutTest : public Testing::TweenFixture {
protected:
    TweenShortcutTest() { AddScene("- {name: Label, components: [Text: {text: old}]}", "Labels"); }

    static Text& Label() { return Get<Text>("Label"); }
};

TEST_F(TweenShortcutTest, EachMovesItsOwnPropertyFromWhereItIsAndStopsWithItsTarget) {
    // World, local and anchored positions all differ here.
    AddScene(R"(
- name: Parent
  rect: {position: [50, 0], size: [200, 200]}
  children:
    - name: Child
      rect: {anchor: right, position: [4, 0], size: [4, 4]}
      components: [Image, Slider: {max: 9, value: 4}, CanvasGroup, SpriteRenderer]
)",
             "Targets");
    Transform& child = Node("Parent/Child").GetTransform();
    auto& image = Get<Image>("Parent/Child");
    auto& slider = Get<Slider>("Parent/Child");
    auto& group = Get<CanvasGroup>("Parent/Child");
    auto& sprite = Get<SpriteRenderer>("Parent/Child");
    auto& material = Resources::Create<Material>();
    const PropertyId fill = Material::PropertyToId("_Fill");
    material.SetFloat(fill, 4);

    // Each case holds the key its tween should be filed under, a way to start it, and a way to
    // read the property back.
    const struct {
        const char* name;
        TweenKey target;
        std::function<Tween(float end)> start;
        std::function<float()> read;
    } cases[] = {
        {"Move", child, [&](float x) { return Tweens::Move(child, Vec3(x), 1); }, [&] { return child.Position().x; }},
        {"MoveLocal", child, [&](float x) { return Tweens::MoveLocal(child, Vec3(x), 1); },
         [&] { return child.LocalPosition().x; }},
        {"MoveAnchored", child, [&](float x) { return Tweens::MoveAnchored(child, Vec2(x), 1); },
         [&] { return child.AnchoredPosition().x; }},
        {"Resize", child, [&](float x) { return Tweens::Resize(child, Vec2(x), 1); }, [&] { return child.Size().x; }},
        {"Fill", image, [&](float x) { return Tweens::Fill(image, x, 1); }, [&] { return image.FillAmount(); }},
        {"Slide", slider, [&](float x) { return Tweens::Slide(slider, x, 1); }, [&] { return slider.Value(); }},
        {"Fade group", group, [&](float x) { return Tweens::Fade(group, x, 1); }, [&] { return group.Alpha(); }},
        {"Fade sprite", sprite, [&](float x) { return Tweens::Fade(sprite, x, 1); },
         [&] { return sprite.GetColor().a; }},
        {"Tint sprite", sprite,
         [&](float x) {
             return Tweens::Tint(sprite, Color{x, x, x, x}, 1);
         },
         [&] { return sprite.GetColor().r; }},
        {"MaterialFloat", material, [&](float x) { return Tweens::MaterialFloat(material, fill, x, 1); },
         [&] { return material.GetFloat(fill); }},
    };
    for (const auto& [name, target, start, read] : cases) {
        // Read here rather than up front, because earlier cases have already changed the same
        // objects: Move, for one, shifts what MoveLocal starts from.
        const float before = read();
        // Half of zero is zero, so a property starting there would pass without moving.
        ASSERT_NE(before, 0) << name;
        start(before / 2).SetEase(Ease::Linear);
        Frame(0.5F);
        Tweens::KillAll(target);
        Frame(0.5F);
        // Halfway to half the old value is three quarters of it: a slider at 4 heads for 2 and
        // stops at 3.
        EXPECT_FLOAT_EQ(read(), before * 0.75F) << name;
    }
}

TEST_F(TweenShortcutTest, AFadeSharesTheColourWithATint) {
    Tweens::Tint(Label(), {0, 1, 0, 1}, 1);
    Tweens::Fade(Label(), 0, 1).SetEase(Ease::Linear);
    Frame(0.5F);
    Tweens::KillAll(Label());
    Frame(0.5F);
    // The tint keeps the default ease, which is 0.75 of the way at half time, so red and blue fall
    // from 1 to 0.25. The linear fade halves alpha. It has to keep the red, green and blue of the
    // moment; writing back a colour remembered from its start would undo the tint.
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
    // Again 0.75 of the way: 4 towards 0 gives 1, and 4 towards 8 gives 7.
    EXPECT_EQ(material.GetVector(focus), Vec4(1, 4, 7, 4));
}

TEST_F(TweenShortcutTest, TypesWholeCharactersAndTagsLetterByLetter) {
    // Eight characters in 8 s make one a second after the delay, with the tag counted letter by
    // letter. The first two take several bytes in UTF-8 and must not be cut in the middle.
    Tweens::TypeText(Label(), "é☕<u>ab!", 8).SetEase(Ease::Linear).SetDelay(1);
    Frame(0.5F);
    // The old text stays until the delay is over.
    EXPECT_EQ(Label().GetText(), "old");
    Frame(2.5F);
    EXPECT_EQ(Label().GetText(), "é☕");
    Frame(2);
    EXPECT_EQ(Label().GetText(), "é☕<u");
    Frame(4);
    EXPECT_EQ(Label().GetText(), "é☕<u>ab!");
}

TEST_F(TweenShortcutTest, RevealingSpendsNoTimeOnTagsAndRunsBackwardsToo) {
    // Only the four letters count, one a second; the tags take no time.
    Tweens::RevealText(Label(), "<u>café</u>", 4).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo);
    Frame(3);
    EXPECT_EQ(Label().MaxVisibleCharacters(), 3);
    // At 7 s the second loop has run backwards for 3 s, leaving 4 - 3 = 1 letter.
    Frame(4);
    EXPECT_EQ(Label().MaxVisibleCharacters(), 1);
    Frame(5);
    // At the end the limit is lifted altogether rather than left at 4, so a longer text set later
    // would not be cut short by it.
    EXPECT_EQ(Label().MaxVisibleCharacters(), Text::kAllCharacters);
}

}  // namespace
}  // namespace Engine
