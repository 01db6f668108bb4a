/*
 * Checks how rectangles follow their anchors and how a node's placement survives a change of
 * parent. Scenes come from YAML, and the tests then resize, move or reparent nodes and compare
 * world bounds and positions with hand-worked values.
 */
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

MATCHER_P(IsNear, expected, "") {
    *result_listener << fmt::format("is ({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, expected) < 1e-3F;
}

using TransformTest = Testing::EngineTest;

TEST_F(TransformTest, RectanglesFollowTheirAnchorsWhenTheParentIsResized) {
    AddScene(R"(
- name: Panel
  rect: {pivot: [0, 0], size: [200, 100]}
  children:
    - {name: Corner, rect: {anchor: top-right, position: [-5, -5], size: [20, 10]}}
    - name: Bar
      rect: {anchor: fill-bottom, size: [0, 30], margin: [10, 99, 20, 99]}
      children: [{name: Half, rect: {anchorMin: [0.5, 0], anchorMax: [1, 1]}}]
)");
    // Bar is 200 - 10 - 20 = 170 wide and starts at 10, so its right half starts at 95 and is 85
    // wide. The margins of 99 play no part, as Bar does not stretch in height.
    EXPECT_EQ(Get<Transform>("Panel/Bar/Half").WorldBounds(), (Rect{95, 0, 85, 30}));

    Get<Transform>("Panel").SetSize({400, 300});
    // The named anchor sets the pivot too: the corner's top right point lies at (395, 295), 5
    // short of the panel's.
    EXPECT_EQ(Get<Transform>("Panel/Corner").WorldBounds(), (Rect{375, 285, 20, 10}));
    EXPECT_EQ(Get<Transform>("Panel/Bar/Half").WorldBounds(), (Rect{195, 0, 185, 30}));

    Get<Transform>("Panel/Bar").SetOffsetMax({0, 50});
    EXPECT_EQ(Get<Transform>("Panel/Bar").WorldBounds(), (Rect{10, 0, 390, 50}));
}

TEST_F(TransformTest, ANewParentKeepsTheWorldOrTheLocalPlacement) {
    AddScene(R"(
- {name: Turned, rect: {position: [100, 0], rotation: 90, scale: 2}}
- {name: Closed, rect: {position: [50, 50], scale: 0}}
- {name: Cup, rect: {position: [100, 20]}, children: [{name: Spoon, rect: {position: [1, 0]}}]}
)");
    SceneNode& cup = Node("Cup");
    const auto& spoon = Get<Transform>("Cup/Spoon");

    cup.SetParent(Node("Turned"));
    // Cup lies 20 above Turned, along that node's turned x axis, and the scale of 2 halves this to
    // 10.
    EXPECT_THAT(cup.GetTransform().LocalPosition(), IsNear(Vec3(10, 0, 0)));
    EXPECT_THAT(spoon.Position(), IsNear(Vec3(101, 20, 0)));

    cup.SetParent(nullptr, Keep::LocalPlacement);
    // Cup keeps the local turn of -90 degrees and the scale of 0.5 that it took on under Turned,
    // so Spoon's offset (1, 0) becomes (0, -0.5).
    EXPECT_THAT(spoon.Position(), IsNear(Vec3(10, -0.5F, 0)));

    cup.SetParent(Node("Closed"));
    Get<Transform>("Closed").SetLocalScale(Vec3(1));
    EXPECT_THAT(spoon.Position(), IsNear(Vec3(50, 49.5F, 0))) << "a collapsed parent must not leave NaNs behind";

    EXPECT_THROW(cup.SetParent(spoon.Node()), std::logic_error);
}

}  // namespace
}  // namespace Engine
