/*
 * Checks in world space where rays meet a box collider, and that a camera's ray through a pixel
 * agrees with its projection. Both tests load a small YAML scene, fetch the component under test
 * and compare its answers with figures worked out by hand.
 */
#include <optional>

#include "engine/graphics/Camera.h"
#include "engine/scene/Collider.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using ColliderTest = Testing::EngineTest;

TEST_F(ColliderTest, ARayMeetsTheBoxWhereItsNodePutsIt) {
    // In the world it spans 90..110 in x, 0..80 in y and 45..55 in z.
    AddScene(R"(
- name: Box
  rect: {position: [100, 0, 50], rotation: 90, scale: [2, 1, 5]}
  components: [BoxCollider: {center: [20, 0, 0], size: [40, 20, 2]}])");
    auto& box = Get<Collider>("Box");

    constexpr float kMiss = -1;
    // The node's turn lays the box's x axis along world y, so local 0..40, doubled, becomes 0..80.
    // The ray from (60, 0, 50) reaches x = 90 after 50 units at y = 40 and hits. Begun at y = 50,
    // it is already at y = 90 there and misses.
    const struct {
        Ray ray;
        float reach;
        float distance;
    } cases[] = {
        {{{109, 79, 0}, {0, 0, 1}}, 46, 45},          {{{109, 79, 0}, {0, 0, 1}}, 44, kMiss},
        {{{111, 40, 0}, {0, 0, 1}}, 99, kMiss},       {{{100, -1, 0}, {0, 0, 1}}, 99, kMiss},
        {{{100, 40, 60}, {0, 0, 1}}, 99, kMiss},      {{{100, 40, 60}, {0, 0, -1}}, 99, 5},
        {{{100, 40, 50}, {1, 0, 0}}, 99, 0},          {{{60, 0, 50}, {0.6F, 0.8F, 0}}, 99, 50},
        {{{60, 50, 50}, {0.6F, 0.8F, 0}}, 99, kMiss},
    };
    for (const auto& each : cases) {
        EXPECT_NEAR(box.Raycast(each.ray, each.reach).value_or(kMiss), each.distance, 0.001) << &each - cases;
    }

    const Ray hit = cases[0].ray;
    box.SetEnabled(false);
    EXPECT_FALSE(box.Raycast(hit, 99));
    box.SetEnabled(true);
    // A box scaled to nothing must give an empty result, not a distance.
    box.GetTransform().SetLocalScale(Vec3(0));
    EXPECT_FALSE(box.Raycast(hit, 99));
}

TEST_F(ColliderTest, ACameraRayFollowsTheLineOfSight) {
    AddScene("[{name: Eye, rect: {position: [5, 0, 0], rotation: [0, 90, 0]}, components: [Camera: {size: 100}]}]");
    const Ray ray = Camera::Main()->ScreenPointToRay({200, 300});
    const Vec3 seenAt = Camera::Main()->WorldToScreenPoint(ray.origin + ray.direction * 70.0F);
    EXPECT_LT(glm::distance(seenAt, Vec3(200, 300, 70)), 0.01F);
}

}  // namespace
}  // namespace Engine
