/*
 * Checks number conversion, rotations, smoothing and seeded random draws at the edges of their
 * ranges. The functions are called directly, with no engine running.
 */
#include <array>
#include <climits>

#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace Engine {
namespace {

// Conversion cuts towards zero, turns NaN into 0 and stops at the limits of the type. Rounding
// sends halves to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
TEST(MathTest, EveryFloatBecomesAnInteger) {
    EXPECT_EQ(ToInt(-2.9), -2);
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(ToInt(1e30), INT_MAX);
    EXPECT_EQ(ToInt(-INFINITY), INT_MIN);
    EXPECT_EQ(ToInt<int64_t>(9.3e18), INT64_MAX);
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
}

TEST(MathTest, RotationsSurviveTheirOtherForms) {
    // At 90 and -90 degrees of pitch, yaw and roll turn about the same axis, so many triples fit.
    // ToEuler must pick the one without roll.
    for (const Vec3& angles : {Vec3(0, 0, 28), Vec3(10, -120, 170), Vec3(90, 30, 0), Vec3(-90, 30, 0)}) {
        const Quat rotation = FromEuler(angles);
        EXPECT_LT(glm::distance(ToEuler(rotation), angles), 0.1F);
        const Quat looking = LookRotation(rotation * Vec3(0, 0, 5), rotation * Vec3(0, 2, 0));
        // A quaternion and its negative are the same rotation, hence the absolute value.
        EXPECT_NEAR(std::abs(glm::dot(looking, rotation)), 1, 1e-5);
    }
    EXPECT_NEAR((FromEuler({0, 0, 90}) * Vec3(1, 0, 0)).y, 1, 1e-5);
}

TEST(MathTest, SmoothDampArrivesWithoutOvershooting) {
    // At 500 per second a plain step would cover 8.3 per frame and pass 10 in the second one.
    for (const float startVelocity : {0.0F, 500.0F}) {
        float value = 0;
        float velocity = startVelocity;
        for (int frame = 0; frame < 120; ++frame) {
            value = SmoothDamp(value, 10, velocity, 0.3F, 1.0F / 60);
            ASSERT_LE(value, 10);
        }
        EXPECT_NEAR(value, 10, 0.01);
    }
}

TEST(RandomTest, DrawsCoverTheirRangeEvenlyAndFollowTheSeed) {
    RandomGenerator random(7);
    std::array<int, 3> counts{};
    // The upper bound is excluded, so the draws are -1, 0 and 1. A draw outside them would make
    // at() throw.
    for (int i = 0; i < 3000; ++i) ++counts.at(random.Range(-1, 2) + 1);
    for (const int count : counts) EXPECT_NEAR(count, 1000, 100);

    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(RandomGenerator(1).Range(INT_MIN, INT_MAX), RandomGenerator(1).Range(INT_MIN, INT_MAX));
    EXPECT_NE(RandomGenerator(1).Value(), RandomGenerator(2).Value());
}

}  // namespace
}  // namespace Engine
