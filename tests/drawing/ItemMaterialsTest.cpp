/*
 * Draws two blue images with the game's item materials over a green backdrop and samples the
 * screenshot in the middle of each. Rows are counted from the bottom, so a fill of 0.5 on an image
 * 400 high puts the edge at row 200.
 */
#include "engine/content/Resources.h"
#include "engine/graphics/Material.h"
#include "support/DrawingTest.h"
#include "support/Pictures.h"

namespace Testing {
namespace {

using namespace Engine;

using ItemMaterialsTest = DrawingTest;

TEST_F(ItemMaterialsTest, TheVeilFadesAPictureAndTheFillUncoversItFromTheBottom) {
    UseGameContent();
    AddScene(R"(
- name: Screen
  components: [Canvas, Image: {color: "#00FF00"}]
  children:
    - name: Locked
      rect: {anchor: bottom-left, pivot: [0, 0], size: [200, 400]}
      components: [Image: {color: "#0000FF", material: Materials/LockedItem}]
    - name: Filling
      rect: {anchor: bottom-right, pivot: [1, 0], size: [200, 400]}
      components: [Image: {color: "#0000FF", material: Materials/FillReveal}]
)");
    const auto drawFilledTo = [this](float fill) {
        // The image refers to the same loaded material, so setting the property here changes the
        // next drawing without touching the scene.
        Resources::Load<Material>("Materials/FillReveal")->SetFloat(Material::PropertyToId("_Fill"), fill);
        m_Host->Draw();
        return m_Host->Screenshot();
    };
    constexpr int kLocked = 100;
    constexpr int kFilling = 980;

    const Bitmap half = drawFilledTo(0.5F);
    const Color veiled = PixelAt(half, kLocked, 200);
    // Mere transparency would let green through and leave red at 0. Red above green shows that the
    // veil mixes in a tint of its own.
    EXPECT_GT(veiled.r, veiled.g);
    EXPECT_GT(veiled.b, veiled.r);
    EXPECT_THAT(PixelAt(half, kFilling, 180), IsColor(kBlue));
    EXPECT_LT(PixelAt(half, kFilling, 220).b, 0.2F);
    EXPECT_LT(PixelAt(half, kFilling, 220).g, 0.9F);

    // The soft edge leaves nothing behind at either end.
    EXPECT_THAT(PixelAt(drawFilledTo(1), kFilling, 399), IsColor(kBlue));
    EXPECT_LT(PixelAt(drawFilledTo(0), kFilling, 0).b, 0.2F);
}

}  // namespace
}  // namespace Testing
