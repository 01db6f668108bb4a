/*
 * Checks the quads that an Image produces when it is stretched, sliced, partly filled or turned by
 * a material, and the size it asks of layout. Most tests go through Draw(), which starts a fresh
 * run with one image, gives it the shared sprite and returns its quads. Tables of cases then
 * compare positions and texture coordinates worked out by hand.
 */
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class ImageTest : public Testing::EngineTest {
protected:
    /// The quads of an image of this size whose bottom-left corner is the origin.
    std::vector<DrawnQuad> Draw(const std::string& fields, Vec2 size) {
        Relaunch();
        AddScene(fmt::format("[{{name: It, rect: {{pivot: [0, 0], size: [{}, {}]}}, components: [Image: {{{}}}]}}]",
                             size.x, size.y, fields));
        auto& image = Get<Image>("It");
        image.SetSprite(m_Sprite);
        DrawList list;
        image.Draw(list, Color::White());
        return list.Quads();
    }

    // Corners 0 and 2 are opposite ones, so this describes upright quads.
    static Rect UvOf(const DrawnQuad& quad) { return Rect::Between(quad.uvs[0], quad.uvs[2]); }

    // The sprite is the right half of its texture, 64 by 32 with unequal borders, so that mixed-up
    // sides show. One unit of border is 0.5 / 64 in u and 1 / 32 in v.
    Sprite m_Sprite{nullptr, {0.5F, 0, 0.5F, 1}, {64, 32}, {.left = 16, .top = 4, .right = 8, .bottom = 8}};
};

TEST_F(ImageTest, StretchesFitsOrCutsOffItsSprite) {
    // The sprite is twice as wide as high, so keeping its aspect in 200 by 200 leaves 200 by 100,
    // resting on the pivot. A fill cuts the texture along with the area: a quarter from the right
    // starts at x 150 and at u 0.5 + 0.75 * 0.5 = 0.875.
    const std::tuple<std::string, Rect, Rect> cases[] = {
        {"", {0, 0, 200, 200}, {0.5F, 0, 0.5F, 1}},
        {"preserveAspect: true", {0, 0, 200, 100}, {0.5F, 0, 0.5F, 1}},
        {"fillMethod: Horizontal, fillAmount: 0.25", {0, 0, 50, 200}, {0.5F, 0, 0.125F, 1}},
        {"fillMethod: Horizontal, fillAmount: 0.25, fillOrigin: Right", {150, 0, 50, 200}, {0.875F, 0, 0.125F, 1}},
        {"fillMethod: Vertical, fillAmount: 0.25, fillOrigin: Top", {0, 150, 200, 50}, {0.5F, 0.75F, 0.5F, 0.25F}},
        {"fillMethod: Vertical, fillAmount: 1", {0, 0, 200, 200}, {0.5F, 0, 0.5F, 1}},
    };
    for (const auto& [fields, area, uv] : cases) {
        const std::vector<DrawnQuad> quads = Draw(fields, {200, 200});
        ASSERT_EQ(quads.size(), 1U) << fields;
        EXPECT_EQ(quads[0].Bounds(), area) << fields;
        EXPECT_EQ(UvOf(quads[0]), uv) << fields;
    }
}

TEST_F(ImageTest, SlicedCornersKeepTheirSizeWhileTheyFit) {
    // At height 6 the borders 8 + 4 do not fit, so they are halved on both axes, and the empty
    // middle row leaves 6 quads. A fill narrows the area before slicing: 96 * 0.125 = 12 is too
    // narrow for 16 + 8, yet here the widths alone are halved and the heights stay 8 and 4.
    const std::tuple<std::string, Vec2, size_t, Rect, Rect> cases[] = {
        {"", {200, 100}, 9, {0, 0, 16, 8}, {192, 96, 8, 4}},
        {"borderScale: 2", {200, 100}, 9, {0, 0, 32, 16}, {184, 92, 16, 8}},
        {"", {200, 6}, 6, {0, 0, 8, 4}, {196, 4, 4, 2}},
        {"fillMethod: Horizontal, fillAmount: 0.5", {200, 100}, 9, {0, 0, 16, 8}, {92, 96, 8, 4}},
        {"fillMethod: Horizontal, fillAmount: 0.125", {96, 100}, 6, {0, 0, 8, 8}, {8, 96, 4, 4}},
    };
    for (const auto& [fields, size, count, bottomLeft, topRight] : cases) {
        SCOPED_TRACE(fields);
        const std::vector<DrawnQuad> quads = Draw("sliced: true, " + fields, size);
        ASSERT_EQ(quads.size(), count);
        EXPECT_EQ(quads.front().Bounds(), bottomLeft);
        EXPECT_EQ(quads.back().Bounds(), topRight);
        // However small a corner is drawn, it shows its whole border: left 16 / 128 = 0.125,
        // bottom 8 / 32 = 0.25.
        EXPECT_EQ(UvOf(quads.front()), (Rect{0.5F, 0, 0.125F, 0.25F}));
        EXPECT_EQ(UvOf(quads.back()), (Rect{0.9375F, 0.875F, 0.0625F, 0.125F}));
    }
}

TEST_F(ImageTest, RadialFillSweepsFromItsOriginByTheAngle) {
    const float tan30 = std::tan(glm::radians(30.0F));
    // The centre is (1, 1). A twelfth is 30 degrees, a triangle of area tan30 / 2. A sixth the
    // other way leaves that same triangle out of a unit square. 0.625 is 225 degrees, which ends
    // in the top right corner when started from the bottom, the default.
    const std::tuple<std::string, Vec2, float> cases[] = {
        {"fillOrigin: Top, fillAmount: 0.0833333", {1 + tan30, 2}, tan30 / 2},
        {"fillOrigin: Top, fillAmount: 0.1666667, fillClockwise: false", {0, 1 + tan30}, 1 - tan30 / 2},
        {"fillAmount: 0.625", {2, 2}, 2.5F},
        {"fillOrigin: Left", {0, 1}, 4},
    };
    for (const auto& [fields, end, area] : cases) {
        const std::vector<DrawnQuad> quads = Draw("fillMethod: Radial360, " + fields, {2, 2});
        float covered = 0;
        for (const DrawnQuad& quad : quads) {
            const auto& [a, b, c, d] = quad.corners;
            // Half the cross product of the diagonals is the area, even when two corners of a quad
            // coincide.
            covered += std::abs(glm::determinant(glm::mat2(c - a, d - b))) / 2;
        }
        // No expected area is zero, so this also stops an empty list before back() is used.
        ASSERT_NEAR(covered, area, 1e-4) << fields;
        EXPECT_LT(glm::distance(quads.back().corners[3], end), 1e-4) << fields;
        EXPECT_LT(glm::distance(quads.back().uvs[3], m_Sprite.Uv().PointAt(end / 2.0F)), 1e-4) << fields;
    }
}

TEST_F(ImageTest, AsksLayoutForItsSpritesSizeUnlessSomethingElseHasAWish) {
    AddScene(R"(
- name: Icon
  components:
    - Image: {}
    - LayoutElement: {preferredHeight: 5}
    - ContentSizeFitter: {horizontalFit: PreferredSize, verticalFit: PreferredSize}
)");
    // Layout runs once without a sprite, so setting one has to make it run again.
    Step();
    Get<Image>("Icon").SetSprite(m_Sprite);
    Step();
    // The width is the sprite's 64, while the height follows the LayoutElement's 5 and not the
    // sprite's 32.
    EXPECT_EQ(Node("Icon").GetTransform().Size(), Vec2(64, 5));
}

TEST_F(ImageTest, ItsMaterialTurnsItAboutItsPivot) {
    // Each makes a quarter turn in a quarter of a second.
    for (const std::string motion : {"spin: 6.283185", "wiggle: 90, wigglePeriod: 1"}) {
        WriteContent("data/Turning.yaml", "Material: {" + motion + "}");
        Relaunch();
        AddScene(R"([{name: Screen, components: [Canvas], children: [
            {name: It, rect: {pivot: [0, 0], size: [200, 100]}, components: [Image: {material: Turning}]}]}])");
        Play(0.25);

        DrawList list;
        DrawCanvases(list);
        // The last column of the matrix is where the node's origin, its pivot, lies.
        const Vec2 pivot = Node("Screen/It").GetTransform().LocalToWorld()[3];
        const Vec2 farCorner = list.Quads().at(0).corners[2] - pivot;
        // A quarter turn to the left takes (200, 100) to (-100, 200).
        EXPECT_NEAR(farCorner.x, -100, 0.1) << motion;
        EXPECT_NEAR(farCorner.y, 200, 0.1) << motion;
    }
}

}  // namespace
}  // namespace Engine
