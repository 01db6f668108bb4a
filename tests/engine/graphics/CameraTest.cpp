#include "engine/content/Resources.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace Testing {
namespace {

using namespace Engine;

class CameraTest : public EngineTest {
protected:
    /// Gives every sprite renderer a sprite of 100 x 200.
    static void AddRoom(std::string_view yaml) {
        Scene& scene = AddScene(yaml);
        auto& texture = Resources::Create<Texture>(Picture({{Color::White()}}));
        auto& sprite = Resources::Create<Sprite>(texture, Rect{0, 0, 1, 1}, Vec2(100, 200));
        for (const auto renderer : scene.Root().GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
            renderer->SetSprite(sprite);
        }
    }
};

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

    EXPECT_EQ(camera.Size(), 1200);
    EXPECT_EQ(camera.WorldToScreenPoint({640, 60, 0}), Vec3(1080, 1210, 10));

    camera.SetSize(600);
    EXPECT_EQ(camera.WorldToScreenPoint({110, 650, 0}), Vec3(560, 2400, 10));
    EXPECT_EQ(camera.ScreenToWorldPoint({560, 2400, 10}), Vec3(110, 650, 0));

    EXPECT_THAT(ContentErrorOf([] { AddScene("[{name: Blind, components: [Camera: {size: 0}]}]", "Bad"); }),
                testing::HasSubstr("Bad.yaml:1"));
}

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
    EXPECT_EQ(m_Host->BuildDrawList().Quads().at(0).Bounds(), (Rect{515, 960, 100, 200}));

    Get<SpriteRenderer>("Chair").SetFlipX(true);
    const DrawnQuad mirrored = m_Host->BuildDrawList().Quads().at(0);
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

    EXPECT_EQ(target.Pixels(), Picture({{kGreen, kGreen}}));
}

}  // namespace
}  // namespace Testing
