/*
 * Checks how cameras pick, place and order sprites, and how points go between world and screen.
 * AddRoom loads a scene and gives its renderers one common sprite, and the tests then read the
 * quads of the draw list. The screen is 1080 x 1920 unless a test relaunches with another size,
 * its centre is (540, 960), and y grows upwards. By default one unit is one pixel, so expected
 * bounds can be worked out by hand.
 */
#include <cmath>

#include "engine/content/Resources.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace Testing {
namespace {

using namespace Engine;

// Compares by distance, since perspective and rotation leave rounding errors that an exact
// comparison would reject.
MATCHER_P(IsNear, expected, "") {
    *result_listener << fmt::format("is ({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, expected) < 1e-3F;
}

// Compares opposite corners, so an error in the size counts as much as one in the position.
MATCHER_P(CoversNear, expected, "") {
    *result_listener << fmt::format("covers ({}, {}, {}, {})", arg.x, arg.y, arg.width, arg.height);
    return glm::distance(arg.Min(), expected.Min()) < 1e-2F && glm::distance(arg.Max(), expected.Max()) < 1e-2F;
}

/// A camera at the origin whose view is 90 degrees high, so that at a distance of 960 one unit is one pixel.
constexpr std::string_view kWideLens = "{name: Camera, components: [Camera: {orthographic: false, fieldOfView: 90}]}";

class CameraTest : public EngineTest {
protected:
    /// Gives every sprite renderer a sprite of 100 x 200.
    static void AddRoom(std::string_view yaml) {
        Scene& scene = AddScene(yaml);
        auto& texture = Resources::Create<Texture>(Picture({{Color::White()}}));
        auto& sprite = Resources::Create<Sprite>(texture, Rect{0, 0, 1, 1}, Vec2(100, 200));
        // Inactive nodes get the sprite too. A hidden one is then missing from the drawing because
        // it is hidden, not because it has nothing to show.
        for (const auto renderer : scene.Root().GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
            renderer->SetSprite(sprite);
        }
    }

    // The bounds come in drawing order, which the tests rely on.
    std::vector<Rect> DrawnBounds() {
        std::vector<Rect> bounds;
        for (const DrawnQuad& quad : m_Host->BuildDrawList().Quads()) bounds.push_back(quad.Bounds());
        return bounds;
    }
};

// Order in the hierarchy decides, not which camera was enabled last, so First takes over again
// when it returns.
TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOne) {
    EXPECT_FALSE(Camera::Main());
    AddScene("[{name: First, components: [Camera: {}]}, {name: Second, components: [Camera: {}]}]");

    Node("First").SetActive(false);
    EXPECT_EQ(Camera::Main()->Name(), "Second");
    Node("First").SetActive(true);
    EXPECT_EQ(Camera::Main()->Name(), "First");
}

TEST_F(CameraTest, PointsGoToTheScreenAndBack) {
    m_Options.screen.height = 2400;
    Relaunch();
    AddScene("[{name: Camera, components: [Camera: {fixedWidth: 1080}]}]");
    Node("Camera").GetTransform().SetPosition({100, 50, -10});
    Camera& camera = *Camera::Main();

    // A width of 1080 on a 1080 x 2400 screen gives one unit per pixel, and the size is half the
    // height.
    EXPECT_EQ(camera.Size(), 1200);
    // From the camera the point lies 540 to the right, 10 up and 10 ahead, which is added to the
    // screen centre (540, 1200).
    EXPECT_EQ(camera.WorldToScreenPoint({640, 60, 0}), Vec3(1080, 1210, 10));

    camera.SetSize(600);
    // Half the size doubles the scale: 10 units become 20 pixels and 600 become 1200.
    EXPECT_EQ(camera.WorldToScreenPoint({110, 650, 0}), Vec3(560, 2400, 10));
    EXPECT_EQ(camera.ScreenToWorldPoint({560, 2400, 10}), Vec3(110, 650, 0));

    EXPECT_THAT(ContentErrorOf([] { AddScene("[{name: Blind, components: [Camera: {size: 0}]}]", "Bad"); }),
                testing::HasSubstr("Bad.yaml:1"));
}

// Floor comes first with order -1 and Lamp last with 1. Table and Cup tie at 0, so the parent goes
// before its child. Left out are the disabled, the inactive and the masked one, and FarAway, whose
// left edge at 550 is beyond the view's 540.
TEST_F(CameraTest, WhatItSeesIsDrawnBySortingOrderAndThenHierarchy) {
    AddRoom(R"(
- {name: Camera, components: [Camera: {cullingMask: [0]}]}
- {name: Lamp, components: [SpriteRenderer: {color: "#0000FF", sortingOrder: 1}]}
- name: Table
  components: [SpriteRenderer: {color: "#FF0000"}]
  children: [{name: Cup, components: [SpriteRenderer: {color: "#00FF00"}]}]
- {name: Floor, components: [SpriteRenderer: {sortingOrder: -1}]}
- {name: Off, components: [SpriteRenderer: {enabled: false}]}
- {name: Hidden, active: false, children: [{name: Within, components: [SpriteRenderer: {}]}]}
- {name: OtherLayer, components: [SpriteRenderer: {}]}
- {name: FarAway, components: [SpriteRenderer: {}]}
)");
    Node("OtherLayer").SetLayer(1);
    Node("FarAway").GetTransform().SetPosition({600, 0, 0});

    std::vector<Color> colors;
    for (const DrawnQuad& quad : m_Host->BuildDrawList().Quads()) colors.push_back(quad.paint.color);
    EXPECT_THAT(colors, testing::ElementsAre(Color::White(), kRed, kGreen, kBlue));
}

TEST_F(CameraTest, ASpriteStandsOnItsPivotAndIsMirroredAboutIt) {
    AddRoom("[{name: Camera, components: [Camera: {}]}, {name: Chair, components: [SpriteRenderer: {}]}]");
    Node("Chair").GetTransform().SetPivot({0.25F, 0});
    // The pivot is at the screen centre with a quarter of the width, 25, to its left: 540 - 25 =
    // 515.
    EXPECT_EQ(m_Host->BuildDrawList().Quads().at(0).Bounds(), (Rect{515, 960, 100, 200}));

    Get<SpriteRenderer>("Chair").SetFlipX(true);
    const DrawnQuad mirrored = m_Host->BuildDrawList().Quads().at(0);
    // Mirroring about the pivot puts 75 on the left instead, so the sprite runs from 465 to 565.
    // The corners change places while the texture coordinates keep their order.
    EXPECT_EQ(mirrored.Bounds(), (Rect{465, 960, 100, 200}));
    EXPECT_EQ(mirrored.corners[0], Vec2(565, 960));
    EXPECT_EQ(mirrored.uvs[0], Vec2(0, 0));
}

TEST_F(CameraTest, WithDrawingOffItsTargetGetsTheBackground) {
    AddScene(R"([{name: Camera, components: [Camera: {backgroundColor: "#00FF0080"}]}])");
    auto& target = Resources::Create<RenderTexture>(2, 1);
    Camera::Main()->SetTargetTexture(target);
    Camera::Main()->Render();
    m_Host->Draw();

    // The background gives alpha 80, yet the target holds the same colour that plain #00FF00
    // gives, so clearing ignores the alpha.
    EXPECT_EQ(target.Pixels(), Picture({{kGreen, kGreen}}));
}

TEST_F(CameraTest, WithPerspectiveWhatIsTwiceAsFarLooksHalfAsLargeAndWhatIsBehindIsLeftOut) {
    AddRoom(fmt::format(R"(
- {}
- {{name: Near, rect: {{position: [0, 0, 480]}}, components: [SpriteRenderer: {{}}]}}
- {{name: Far, rect: {{position: [0, 0, 960]}}, components: [SpriteRenderer: {{sortingOrder: 1}}]}}
- {{name: Behind, rect: {{position: [0, 0, -10]}}, components: [SpriteRenderer: {{}}]}}
- {{name: Beside, rect: {{position: [50, 0, 0]}}, components: [SpriteRenderer: {{}}]}}
)",
                        kWideLens));
    // At distance 480 one unit is two pixels, so Near measures 200 x 400. Behind and Beside are
    // left out, the latter because it lies in the camera's own plane.
    EXPECT_THAT(DrawnBounds(),
                testing::ElementsAre(CoversNear(Rect{440, 760, 200, 400}), CoversNear(Rect{490, 860, 100, 200})));

    const Camera& camera = *Camera::Main();
    EXPECT_THAT(camera.WorldToScreenPoint({480, 960, 960}), IsNear(Vec3(1020, 1920, 960)));
    EXPECT_THAT(camera.ScreenToWorldPoint({1020, 1920, 960}), IsNear(Vec3(480, 960, 960)));
    // At this depth 240 units are 480 pixels, here divided by the screen width and taken from the
    // middle.
    EXPECT_THAT(camera.WorldToViewportPoint({-240, 0, 480}), IsNear(Vec3(0.5F - 480.0F / 1080, 0.5F, 480)));
    EXPECT_THAT(Camera::ViewportToScreenPoint({0.25F, 0.5F, 7}), IsNear(Vec3(270, 960, 7)));
    // In the camera's own plane a point has no place on the screen.
    EXPECT_TRUE(std::isinf(camera.WorldToScreenPoint({50, 0, 0}).x));

    const Ray ray = camera.ScreenPointToRay({1080, 960});
    EXPECT_EQ(ray.origin, Vec3(0));
    // The right edge is 540 pixels from the centre, and the screen lies 960 units ahead for one
    // pixel per unit.
    EXPECT_THAT(ray.direction, IsNear(glm::normalize(Vec3(540.0F / 960, 0, 1))));

    // Without perspective, depth changes nothing: what is behind is drawn, and all at the same scale.
    Camera::Main()->SetOrthographic(true);
    // In order these are Near, Behind, Beside and then Far, whose sorting order is 1. Beside is 50
    // further to the right.
    EXPECT_THAT(DrawnBounds(), testing::ElementsAre(Rect{490, 860, 100, 200}, Rect{490, 860, 100, 200},
                                                    Rect{540, 860, 100, 200}, Rect{490, 860, 100, 200}));
    Camera::Main()->SetOrthographic(false);

    // A quarter turn about y makes the camera look along x, so a point 960 along x is at the
    // screen centre.
    Node("Camera").GetTransform().SetRotation(FromEuler({0, 90, 0}));
    EXPECT_THAT(camera.Forward(), IsNear(Vec3(1, 0, 0)));
    EXPECT_THAT(camera.WorldToScreenPoint({960, 0, 0}), IsNear(Vec3(540, 960, 960)));
}

// Lamp is 40 ahead and 30 aside, so it is 40 away along the view but 50 in a straight line. A
// limit of 45 keeps it by the first measure and culls it by the second. Floor's layer has distance
// 0, which sets no limit, so it is drawn even at 5000.
TEST_F(CameraTest, ALayerIsCulledBeyondItsDistanceAlongTheViewOrStraightFromTheCamera) {
    AddRoom(fmt::format(R"(
- {}
- {{name: Lamp, rect: {{position: [30, 0, 40]}}, components: [SpriteRenderer: {{}}]}}
- {{name: Floor, rect: {{position: [0, 0, 5000]}}, components: [SpriteRenderer: {{}}]}}
)",
                        kWideLens));
    Node("Lamp").SetLayer(3);
    Camera& camera = *Camera::Main();
    const std::array<float, 4> distances{0, 0, 0, 45};
    camera.SetLayerCullDistances(distances);
    EXPECT_EQ(camera.LayerCullDistances()[3], 45);
    EXPECT_EQ(DrawnBounds().size(), 2U);

    camera.SetLayerCullSpherical(true);
    EXPECT_EQ(DrawnBounds().size(), 1U);

    const std::vector<float> tooMany(LayerMask::kLayerCount + 1, 1);
    EXPECT_THROW(camera.SetLayerCullDistances(tooMany), std::invalid_argument);
    EXPECT_THAT(ContentErrorOf([] { AddScene("[{name: Eye, components: [Camera: {fieldOfView: 180}]}]", "Bad"); }),
                testing::AllOf(testing::HasSubstr("Bad.yaml:1"), testing::HasSubstr("less than 180")));
}

TEST_F(CameraTest, ARendererIsVisibleWhileSomeCameraShowsAnyOfIt) {
    AddRoom("[{name: Camera, components: [Camera: {}]}, {name: Cup, components: [SpriteRenderer: {}]}]");
    auto& cup = Get<SpriteRenderer>("Cup");
    std::vector<bool> heard;
    cup.VisibilityChanged().AddListener(Callback<void(bool)>(Owner::None(), [&](bool seen) { heard.push_back(seen); }));
    EXPECT_FALSE(cup.IsVisible());

    // Visibility is settled while the draw list is built. The second, identical build must not
    // report it again.
    m_Host->BuildDrawList();
    m_Host->BuildDrawList();
    EXPECT_TRUE(cup.IsVisible());
    // Just inside the right edge, then just beyond it.
    Node("Cup").GetTransform().SetPosition({589, 0, 0});
    m_Host->BuildDrawList();
    Node("Cup").GetTransform().SetPosition({591, 0, 0});
    m_Host->BuildDrawList();
    EXPECT_FALSE(cup.IsVisible());

    // A camera that draws into a texture sees too.
    Node("Cup").GetTransform().SetPosition({0, 0, 0});
    auto& target = Resources::Create<RenderTexture>(2, 2);
    Camera::Main()->SetTargetTexture(target);
    m_Host->BuildDrawList();
    Camera::Main()->Render();
    m_Host->BuildDrawList();
    Get<SpriteRenderer>("Cup").SetEnabled(false);
    Camera::Main()->Render();
    m_Host->BuildDrawList();
    // The last two entries come from the camera with the texture: the cup is seen again, then lost
    // once its renderer is disabled.
    EXPECT_THAT(heard, testing::ElementsAre(true, false, true, false));
}

// Scaled by 2 the sprite is 200 x 400. The quarter turn about its lower left corner sends the
// width up and the height to the left, so from (10, 20) it reaches x = 10 - 400 and y = 20 + 200.
TEST_F(CameraTest, ARenderersBoundsHoldItsSpriteAsItIsPlacedInTheWorld) {
    AddRoom("[{name: Chair, rect: {position: [10, 20, 5], scale: [2, 2, 1]}, components: [SpriteRenderer: {}]}]");
    Transform& chair = Node("Chair").GetTransform();
    chair.SetPivot({0, 0});
    chair.SetLocalEulerAngles({0, 0, 90});
    const Bounds bounds = Get<SpriteRenderer>("Chair").GetBounds();
    EXPECT_THAT(bounds.min, IsNear(Vec3(-390, 20, 5)));
    EXPECT_THAT(bounds.max, IsNear(Vec3(10, 220, 5)));
}

}  // namespace
}  // namespace Testing
