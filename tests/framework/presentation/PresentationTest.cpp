/*
 * Checks components that place or turn things relative to a camera, by loading a scene, stepping
 * frames and comparing vectors and rotations within a small tolerance. Sprites of a known size
 * give the scenes measurable bounds. Whether a renderer is seen is settled while a draw list is
 * built, so the rotation test builds one after each move and before the next step.
 */
#include <string>
#include <vector>

#include <fmt/ranges.h>

#include "engine/content/Resources.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "framework/FrameworkTest.h"
#include "framework/presentation/Billboard.h"
#include "framework/presentation/CameraFit.h"
#include "framework/presentation/LayerCullDistances.h"
#include "framework/presentation/RotateIndefinitely.h"
#include "support/Pictures.h"

namespace OrrinCommon {
namespace {

MATCHER_P(IsNear, expected, "") {
    *result_listener << fmt::format("is ({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, expected) < 1e-3F;
}

MATCHER_P(TurnsLike, expected, "") {
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit
    // allows a difference of about half a degree.
    return std::abs(glm::dot(arg, expected)) > 1 - 1e-5F;
}

class PresentationTest : public FrameworkTest<> {
protected:
    /// Gives every sprite renderer a sprite of 100 x 200.
    static void AddRoom(std::string_view yaml) {
        Scene& scene = AddScene(yaml);
        auto& texture = Resources::Create<Texture>(Testing::Picture({{Color::White()}}));
        auto& sprite = Resources::Create<Sprite>(texture, Rect{0, 0, 1, 1}, Vec2(100, 200));
        // Inactive nodes get a sprite too, so that leaving them out of the bounds is the doing of
        // the code under test and not of a missing sprite.
        for (const auto renderer : scene.Root().GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
            renderer->SetSprite(sprite);
        }
    }
};

TEST_F(PresentationTest, ABillboardFacesTheCameraThatWasMainWhenItWasMade) {
    AddRoom(R"(
- {name: Eye, rect: {rotation: [0, 90, 0]}, components: [Camera: {}]}
- {name: Other, components: [Camera: {}]}
- {name: Sign, rect: {rotation: [30, 0, 0]}, components: [Billboard: {}]}
- {name: Back, components: [Billboard: {switchDirection: false}]}
)");
    // Other is the only active camera from here on, yet the signs must go on following Eye, which
    // looks along x.
    Node("Eye").SetActive(false);
    Step();
    EXPECT_THAT(Node("Sign").GetTransform().Forward(), IsNear(Vec3(1, 0, 0)));
    EXPECT_THAT(Node("Back").GetTransform().Forward(), IsNear(Vec3(-1, 0, 0)));
    // About its own up, which the turn keeps.
    EXPECT_THAT(Node("Sign").GetTransform().Up(), IsNear(FromEuler({30, 0, 0}) * Vec3(0, 1, 0)));
}

TEST_F(PresentationTest, ARotatorTurnsAtItsSpeedOnlyWhileItsRendererIsSeen) {
    AddRoom(R"(
- {name: Camera, components: [Camera: {}]}
- {name: Fan, components: [SpriteRenderer: {}, RotateIndefinitely: {}]}
- {name: Wheel, rect: {rotation: [90, 0, 0]}, components: [RotateIndefinitely: {velocity: [0, 0, 90], space: World}]}
)");
    Step(1, 0.1);
    EXPECT_THAT(Node("Fan").GetTransform().LocalRotation(), TurnsLike(FromEuler({0, 0, 54})));
    // The turn of 90 * 0.1 = 9 degrees stands on the left because it is about the world's z axis,
    // not the wheel's own. The wheel has no renderer and turns regardless.
    EXPECT_THAT(Node("Wheel").GetTransform().LocalRotation(), TurnsLike(FromEuler({0, 0, 9}) * FromEuler({90, 0, 0})));

    Transform& fan = Node("Fan").GetTransform();
    m_Host->BuildDrawList();
    fan.SetPosition({5000, 0, 0});
    m_Host->BuildDrawList();
    Step(1, 0.1);
    // Out of view the fan keeps its 54 degrees, which are 0.1 seconds at 540 a second. Once back
    // it goes on to 108, so the missed time is not made up.
    EXPECT_THAT(fan.LocalRotation(), TurnsLike(FromEuler({0, 0, 54})));

    fan.SetPosition({0, 0, 0});
    m_Host->BuildDrawList();
    Step(1, 0.1);
    EXPECT_THAT(fan.LocalRotation(), TurnsLike(FromEuler({0, 0, 108})));
}

TEST_F(PresentationTest, LayerCullDistancesGoToTheCameraWhenTheSceneStarts) {
    // One entry more than there are layers, to make the second component fail when it starts.
    const std::vector<int> tooMany(LayerMask::kLayerCount + 1, 5);
    AddScene(fmt::format(R"(
- {{name: Camera, components: [Camera: {{}}]}}
- name: Settings
  components:
    - LayerCullDistances: {{cam: /Camera, layerCullSpherical: true, layerCullDistances: [0, 40],
                           data: [{{layers: [1], distance: 40}}]}}
- {{name: More, components: [LayerCullDistances: {{cam: /Camera, layerCullDistances: [{}]}}]}}
)",
                         fmt::join(tooMany, ", ")));
    const Camera& camera = *Camera::Main();
    EXPECT_EQ(camera.LayerCullDistances()[1], 0);
    Step();
    EXPECT_EQ(camera.LayerCullDistances()[1], 40);
    // Still 0 and not 5: the list that was too long changed nothing on the camera.
    EXPECT_EQ(camera.LayerCullDistances()[2], 0);
    EXPECT_TRUE(camera.LayerCullSpherical());
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "more cull distances than layers"), 1);
}

TEST_F(PresentationTest, CameraFitBacksAwayUntilTheWiderOrTallerSideFillsTheView) {
    AddRoom(R"(
- {name: Camera, components: [Camera: {orthographic: false, fieldOfView: 90}]}
- name: Shelf
  children:
    - {name: Left, components: [SpriteRenderer: {}]}
    - {name: Right, rect: {position: [300, 0, 0]}, components: [SpriteRenderer: {enabled: false}]}
    - {name: Stored, active: false, rect: {position: [5000, 0, 0]}, components: [SpriteRenderer: {}]}
- {name: Jar, rect: {position: [0, 500, 40]}, components: [SpriteRenderer: {}]}
- {name: Bare}
)");
    const Camera& camera = *Camera::Main();
    // 400 wide at an aspect of 1080 / 1920, in a view that is as high as it is far.
    const float widthNeeds = 400 / (1080.0F / 1920) / 2;
    // Left and Right span x from -50 to 350, centred on 150, and the disabled renderer counts. The
    // inactive node at 5000 does not. The width needs a distance of about 356, the height of 200
    // only 100.
    EXPECT_THAT(CameraFit::GetFitPosition(camera, {}, Node("Shelf"), 1, 10), IsNear(Vec3(150, 0, -widthNeeds)));
    EXPECT_THAT(CameraFit::GetFitPosition(camera, {}, Node("Shelf"), 2, 10), IsNear(Vec3(150, 0, -2 * widthNeeds)));
    // The last argument is a lower bound: 1000 exceeds the 356 that would fit.
    EXPECT_THAT(CameraFit::GetFitPosition(camera, {}, Node("Shelf"), 1, 1000), IsNear(Vec3(150, 0, -1000)));

    // Looking along x, the shelf's width is its depth, and the height of the shelf and the jar decides.
    const std::vector<Ref<SceneNode>> both{&Node("Shelf"), &Node("Jar")};
    // Together they reach from y = -100 to 600, which is 700 high with its middle at 250, and a
    // view of 90 degrees needs half of that, 350. The distance counts from the centre of the
    // bounds, so z is 20, halfway to the jar at 40.
    EXPECT_THAT(CameraFit::GetFitPosition(camera, FromEuler({0, 90, 0}), both, 1, 10),
                IsNear(Vec3(150, 250, 20) - Vec3(350, 0, 0)));

    // A node without any renderer has no bounds to fit.
    EXPECT_THROW(CameraFit::GetFitPosition(camera, {}, Node("Bare"), 1, 10), std::invalid_argument);
}

}  // namespace
}  // namespace OrrinCommon
