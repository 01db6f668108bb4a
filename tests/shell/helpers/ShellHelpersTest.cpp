#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Tweens.h"
#include "shell/ShellTest.h"
#include "shell/helpers/CollectionExtensions.h"
#include "shell/helpers/GlidexExtensions.h"
#include "shell/helpers/RectTransformExtensions.h"
#include "shell/helpers/StringBuilderPool.h"
#include "shell/helpers/UIExtensions.h"

namespace Utility {
namespace {

using namespace GlidexExtensions;

class ShellHelpersTest : public Testing::ShellTest<> {
protected:
    // An angular frequency in radians a second, so a quarter of a second is a quarter of a swing.
    static constexpr float kOneSwingASecond = 2 * std::numbers::pi_v<float>;

    void SetUp() override {
        // The cup is 400 - 40 = 360 wide and 50 high. Its z scale of 3 differs from the rest so
        // that a tween that touches z is noticed.
        AddScene(R"(
- name: Page
  rect: {size: [400, 200]}
  children:
    - {name: Cup, rect: {anchor: fill-top, margin: 20, size: [-40, 50], scale: [1, 1, 3]}, components: [Image]}
    - {name: Saucer}
)");
    }

    static Transform& Cup() { return Node("Page/Cup").GetTransform(); }
};

TEST_F(ShellHelpersTest, TheSharedTextIsEmptiedButKeepsItsMemory) {
    const std::string& first = StringBuilderPool::Get().append(100, 'x');
    // This call does the emptying, and the reference taken before stays valid because the same
    // string is handed out again.
    EXPECT_EQ(&StringBuilderPool::Get(), &first);
    EXPECT_EQ(first, "");
    EXPECT_GE(first.capacity(), 100U);
}

TEST_F(ShellHelpersTest, FillAppends) {
    std::vector<int> list{1};
    CollectionExtensions::Fill(std::vector{2, 3}, list);
    EXPECT_THAT(list, testing::ElementsAre(1, 2, 3));
}

TEST_F(ShellHelpersTest, AMissingSpriteShowsTheStandIn) {
    AddScene("- {name: Database, components: [RuntimeDatabase: {m_NullSprite: icons/unknown}]}", "Items");
    auto& image = Get<Image>("Page/Cup");
    const Ref<Sprite> gold = Resources::Load<Sprite>("icons/gold");
    BoardManagement::Helpers::UIExtensions::SetSpriteNullSafe(image, gold);
    EXPECT_EQ(image.GetSprite(), gold);
    BoardManagement::Helpers::UIExtensions::SetSpriteNullSafe(image, nullptr);
    EXPECT_EQ(image.GetSprite(), Resources::Load<Sprite>("icons/unknown"));
}

TEST_F(ShellHelpersTest, RectanglesKeepWhatTheyShould) {
    const Rect before = Cup().WorldBounds();
    RectTransformExtensions::SetPivot(Cup(), {0, 0.25F});
    EXPECT_EQ(Cup().Pivot(), Vec2(0, 0.25F));
    // Moving the pivot alone would shift the cup, so the helper has to make up for it in the
    // position.
    EXPECT_EQ(Cup().WorldBounds(), before);

    RectTransformExtensions::CenterPivot(Cup());
    // The rectangle is measured from the pivot, so a centred one starts at minus half the size:
    // -180 and -25.
    EXPECT_EQ(Cup().GetRect(), (Rect{-180, -25, 360, 50}));
    RectTransformExtensions::StretchToParent(Cup());
    EXPECT_EQ(Cup().WorldBounds(), Node("Page").GetTransform().WorldBounds());
}

TEST_F(ShellHelpersTest, AGlideEndsOnATargetThatMoves) {
    Transform& saucer = Node("Page/Saucer").GetTransform();
    Cup().SetPosition({100, 0, 0});
    GlideMoveDynamic(Cup(), saucer, 1).SetEase(Ease::Linear);
    Play(0.5);
    EXPECT_NEAR(Cup().Position().x, 50, 0.01);
    // The target moves halfway through. A glide that had stored its end at the start would stop at
    // the old place.
    saucer.SetPosition({0, 300, 0});
    Play(0.6);
    EXPECT_EQ(Cup().Position(), Vec3(0, 300, 0));
}

TEST_F(ShellHelpersTest, TheAreaWobbleKeepsToItsAreaAndEndsExactlyWhateverTheCallerAdds) {
    bool hasEnded = false;
    GlideSquashAndStretchAreaBased(Cup(), 2, 1, kOneSwingASecond, 0.5F, 0.25F, 1000)
        .SetEase(Ease::Linear)
        .OnComplete(Unowned([&] { hasEnded = true; }));
    Play(0.5);
    // Half of the swing is left, at its trough, and the area is halfway from 1 to 4.
    EXPECT_NEAR(Cup().LocalScale().y, 1.5, 0.001);
    // The width follows from the area: (1 + 4) / 2 = 2.5, divided by the height of 1.5.
    EXPECT_NEAR(Cup().LocalScale().x, 2.5 / 1.5, 0.001);
    Play(0.6);
    // The time has run past the end by 0.1 seconds, and the scale must be exactly the target
    // despite the easing and the action added from outside.
    EXPECT_EQ(Cup().LocalScale(), Vec3(2, 2, 3));
    EXPECT_TRUE(hasEnded);
}

TEST_F(ShellHelpersTest, TheAxisThatHasMoreToGrowSwingsOutFirst) {
    // After a quarter of a swing, with half of the disturbance left.
    const std::pair<Vec2, Vec2> cases[] = {{{2, 1}, {2.2F, 0.9F}}, {{1, 2}, {0.9F, 2.2F}}, {{2, 2}, {2.2F, 1.8F}}};
    for (const auto& [target, expected] : cases) {
        // The tween of the case before is still running at this point and would go on writing the
        // scale.
        Tweens::KillAll(Cup());
        Cup().SetLocalScale({1, 1, 3});
        GlideSquashAndStretch(Cup(), target, 1, kOneSwingASecond, 0.2F, 0.0625F, 0.1F).SetEase(Ease::Linear);
        // The first frame must stay near the start, so the swing may not set in with a jump.
        // Fourteen more frames make up the quarter of a second.
        Step();
        EXPECT_LT(glm::distance(Cup().LocalScale(), Vec3(1, 1, 3)), 0.2F);
        Step(14);
        EXPECT_LT(glm::distance(Cup().LocalScale(), Vec3(expected, 3)), 0.001F);
    }
    EXPECT_THROW(GlideSquashAndStretch(Cup(), 1.0F, 1, 1, 1, 0, 1), std::invalid_argument);
}

}  // namespace
}  // namespace Utility
