/*
 * Draws the spotlight material as a half-transparent black layer over blue, at the lowest and the
 * greatest screen height, and samples it around the circle. The expected points are computed in
 * pixels from Screen::Size(), while the material gets shares of the screen, so a stretched or
 * misplaced circle fails in some direction.
 */
#include <cmath>
#include <numbers>

#include "engine/content/Resources.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Material.h"
#include "support/DrawingTest.h"
#include "support/Pictures.h"

namespace Testing {
namespace {

using namespace Engine;

using SpotlightTest = DrawingTest;

TEST_F(SpotlightTest, ItIsRoundAndInItsPlaceOnEveryScreen) {
    constexpr Vec2 kCentre{400, 600};
    constexpr float kRadius = 0.2F;
    constexpr int kDirections = 12;

    for (const int height : {ScreenSetup::kMinHeight, ScreenSetup::kMaxHeight}) {
        SCOPED_TRACE(height);
        m_Options.screen.height = height;
        UseGameContent();
        AddScene(R"(
- name: Screen
  components: [Canvas, Image: {color: "#0000FF"}]
  children:
    - {name: Darkness, rect: {anchor: fill}, components: [Image: {color: "#00000080", material: Materials/Spotlight}]}
)");
        const Ref<Material> material = Resources::Load<Material>("Materials/Spotlight");
        // The centre is given as a share of both sides, the radius as the square of its share of
        // the width.
        material->SetVector(Material::PropertyToId("_Focus"), {kCentre / Screen::Size(), kRadius * kRadius, 0.003F});
        material->SetFloat(Material::PropertyToId("_AspectRatio"), Screen::Size().y / Screen::Size().x);
        m_Host->Draw();
        const Bitmap shot = m_Host->Screenshot();

        for (int i = 0; i < kDirections; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kDirections;
            const auto beyondEdge = [&](float pixels) {
                const Vec2 point =
                    kCentre + (kRadius * Screen::Size().x + pixels) * Vec2(std::cos(angle), std::sin(angle));
                return PixelAt(shot, RoundToInt(point.x), RoundToInt(point.y));
            };
            EXPECT_THAT(beyondEdge(-3), IsColor(kBlue));
            EXPECT_LT(beyondEdge(12).b, 0.85F);
            // Black at an alpha of 0x80 leaves half of the blue. At a width of 1080 the farthest
            // samples are 366 pixels from the centre, so x stays between 34 and 766.
            EXPECT_THAT(beyondEdge(150), IsColor({0, 0, 0.5F, 1}));
        }
    }
}

}  // namespace
}  // namespace Testing
