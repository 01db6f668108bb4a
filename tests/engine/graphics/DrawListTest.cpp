/*
 * Checks how a draw list groups quads into draw calls and which quads it drops. Each test sends
 * squares through the current clip, material and transform, then reads back the counts or the
 * stored quads. Those settings last from one AddRect to the next, so the order of the setters
 * decides what each square meets.
 */
#include <deque>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"
#include "support/Pictures.h"

namespace Testing {
namespace {

using namespace Engine;

constexpr Rect kSquare{0, 0, 10, 10};

TEST(DrawListTest, TexturesShareADrawCallUntilItsSlotsRunOut) {
    std::deque<Texture> textures;
    for (int i = 0; i < DrawList::kTexturesPerBatch; ++i) textures.emplace_back(Picture({{kRed}}));
    DrawList list;
    for (int round = 0; round < 3; ++round) {
        for (const Texture& texture : textures) list.AddRect(kSquare, {}, {&texture});
        list.AddRect(kSquare, {}, {});
    }
    EXPECT_EQ(list.DrawCallCount(), 1);

    // One texture beyond the limit opens a second call. A deque keeps its elements in place when
    // it grows at the end, so the pointers already handed to the list still hold.
    list.AddRect(kSquare, {}, {&textures.emplace_back(Picture({{kRed}}))});
    EXPECT_EQ(list.DrawCallCount(), 2);
    EXPECT_EQ(list.Quads().back().paint.texture, &textures.back());
}

TEST(DrawListTest, OnlyAVisibleQuadUnderAnotherClipOrMaterialCostsADrawCall) {
    const Material material;
    DrawList list;
    list.AddRect(kSquare, {}, {});

    list.SetMaterial(&material);
    list.AddRect(kSquare, {}, {.color = {1, 1, 1, 0}});
    list.SetMaterial(nullptr);
    // This clip starts at x = 10, just where the square ends, and touching edges leave nothing
    // visible.
    list.SetClip(Rect{10, 0, 10, 10});
    list.AddRect(kSquare, {}, {});
    list.SetClip(std::nullopt);
    list.AddRect(kSquare, {}, {});
    EXPECT_EQ(list.QuadCount(), 2);
    EXPECT_EQ(list.DrawCallCount(), 1);

    list.SetClip(Rect{9, 9, 10, 10});
    list.AddRect(kSquare, {}, {});
    list.SetMaterial(&material);
    list.AddRect(kSquare, {}, {});
    EXPECT_EQ(list.DrawCallCount(), 3);
}

TEST(DrawListTest, TheTransformPlacesQuadsBeforeTheyAreClippedAndClearForgetsBoth) {
    DrawList list;
    list.SetClip(Rect{50, 50, 100, 100});
    list.SetTransform(Trs({100, 100, 0}, FromEuler({0, 0, 90}), {2, 3, 1}));
    list.AddRect(kSquare, {}, {});
    // Corner (10, 10) is scaled to (20, 30), turned to (-30, 20) and moved to (70, 120), inside
    // the clip.
    EXPECT_LT(glm::distance(list.Quads().at(0).corners[2], Vec2(70, 120)), 0.001F);

    list.Clear();
    // Under the old clip this untransformed square would be dropped.
    list.AddRect(kSquare, {}, {});
    ASSERT_EQ(list.QuadCount(), 1);
    EXPECT_EQ(list.Quads()[0].Bounds(), kSquare);
}

}  // namespace
}  // namespace Testing
