/*
 * Checks how many particles a system emits and keeps, and how it draws them. Each test adds a node
 * with one system from scene text, moves time on with Step() or Play(), and then reads the
 * particle count or the quads from a draw list. The expected numbers are rates multiplied by time
 * or distance, limited by lifetime and by the maximum count. Counts over time mostly allow a small
 * tolerance, since emission and death fall on whole frames.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class ParticleSystemTest : public Testing::EngineTest {
protected:
    static ParticleSystem& Add(const std::string& fields, const std::string& name = "Steam") {
        AddScene("- {name: " + name + ", components: [ParticleSystem: {" + fields + "}]}", name);
        return Get<ParticleSystem>(name);
    }

    static std::vector<DrawnQuad> Quads(ParticleSystem& system, const Color& tint = Color::White()) {
        // A new list for each call keeps quads of earlier draws out of the result.
        DrawList list;
        system.Draw(list, tint);
        return list.Quads();
    }
};

// At 20 per second, 0.25 s gives 5 particles, and a lifetime of 0.5 s holds the count at 10. With
// emission off for 0.25 s half of them die, yet the system still counts as playing. The multiplier
// 4 makes 80 per second, so 40 are alive after 0.5 s. After Stop() those live on: 20 remain after
// 0.25 s and none after 0.55 s.
TEST_F(ParticleSystemTest, EmitsAtItsRateWhilePlayingAndLetsParticlesLiveOutTheirLifetime) {
    ParticleSystem& steam = Add("rateOverTime: 20, startLifetime: 0.5");
    EXPECT_TRUE(steam.IsPlaying());
    Play(0.25);
    EXPECT_NEAR(steam.ParticleCount(), 5, 1);
    Play(1);
    EXPECT_NEAR(steam.ParticleCount(), 10, 1);

    steam.SetEmissionEnabled(false);
    Play(0.25);
    EXPECT_TRUE(steam.IsPlaying());
    EXPECT_NEAR(steam.ParticleCount(), 5, 1);
    steam.SetEmissionEnabled(true);
    steam.SetRateOverTimeMultiplier(4);
    Play(0.5);
    EXPECT_NEAR(steam.ParticleCount(), 40, 1);

    steam.Stop();
    EXPECT_FALSE(steam.IsPlaying());
    Play(0.25);
    EXPECT_NEAR(steam.ParticleCount(), 20, 2);
    Play(0.3);
    EXPECT_EQ(steam.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, KeepsToItsMostAndOwesNothingForWhatDidNotFit) {
    ParticleSystem& sparks = Add("rateOverTime: 600, startLifetime: 0.1, maxParticles: 4");
    Step();
    EXPECT_EQ(sparks.ParticleCount(), 4);
    // Ten are owed every frame, and one is let go only as another dies.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        EXPECT_LE(sparks.ParticleCount(), 4);
    }
    // With nothing owed for those frames, none come once the rate is down to nothing.
    sparks.SetRateOverTimeMultiplier(0);
    Play(0.5);
    EXPECT_EQ(sparks.ParticleCount(), 0);

    ParticleSystem& idle = Add("playOnAwake: false", "Idle");
    Play(1);
    EXPECT_FALSE(idle.IsPlaying());
    EXPECT_EQ(idle.ParticleCount(), 0);
}

// At 0.1 per unit, 100 units give 10 particles. With the multiplier 2, the next 50 units give 50 *
// 0.1 * 2 = 10 more. The long lifetime keeps any from dying, so the counts are exact.
TEST_F(ParticleSystemTest, EmitsForTheDistanceThatItsNodeTravels) {
    ParticleSystem& trail = Add("rateOverTime: 0, rateOverDistance: 0.1, startLifetime: 10");
    Step();
    EXPECT_EQ(trail.ParticleCount(), 0);
    trail.GetTransform().SetPosition({100, 0, 0});
    Step();
    EXPECT_EQ(trail.ParticleCount(), 10);
    trail.SetRateOverDistanceMultiplier(2);
    trail.GetTransform().SetPosition({100, 50, 0});
    Step();
    EXPECT_EQ(trail.ParticleCount(), 20);
}

TEST_F(ParticleSystemTest, DrawsEachParticleInItsStartColourFadingOverItsLife) {
    ParticleSystem& steam =
        Add("rateOverTime: 60, startLifetime: 1, startSpeed: 60, spread: 0, startSize: 10, startColor: '#FF0000'");
    Step();
    // The particle let go in the first step is red and must stay so, as the colour is fixed when a
    // particle starts.
    steam.SetStartColor(Color::White());
    Play(0.5);
    const std::vector<DrawnQuad> quads = Quads(steam, {1, 1, 1, 0.5F});
    // One particle from the first step and 30 from half a second at 60 per second.
    ASSERT_EQ(quads.size(), 31);
    // Particles are taken out from anywhere in the list, so the first one is found by its height.
    const auto oldest = std::ranges::max_element(quads, {}, [](const DrawnQuad& quad) { return quad.Bounds().y; });
    // After 0.5 s at speed 60 it has risen 30. Half its life is over, so its alpha is 0.5, and the
    // tint halves that to 0.25.
    EXPECT_NEAR(oldest->Bounds().Center().y, 30, 0.5);
    EXPECT_NEAR(oldest->Bounds().Center().x, 0, 0.01);
    EXPECT_NEAR(oldest->Bounds().width, 10, 0.01);
    EXPECT_EQ(oldest->paint.color.g, 0);
    EXPECT_NEAR(oldest->paint.color.a, 0.25, 0.01);
    for (const DrawnQuad& quad : quads) {
        // Comparing addresses leaves out the one red particle; all later ones are white, with
        // green at 1.
        if (&quad != &*oldest) {
            EXPECT_EQ(quad.paint.color.g, 1);
        }
    }
}

// The first move of 10 units lets go one particle, the next of 30 units three more. Quads are
// drawn relative to the node, so in world space the first one, left at x = 10, appears at 10 - 40
// = -30 once the node is at 40. In the other system it moves along with the node and stays at 0.
TEST_F(ParticleSystemTest, ParticlesLetGoInTheWorldStayBehindTheirNode) {
    const std::string fields = "rateOverTime: 0, rateOverDistance: 0.1, startSpeed: 0, startLifetime: 10";
    ParticleSystem& trail = Add(fields + ", simulationSpace: World");
    ParticleSystem& tether = Add(fields, "Tether");
    for (ParticleSystem* system : {&trail, &tether}) {
        system->GetTransform().SetPosition({10, 0, 0});
        Step();
        system->GetTransform().SetPosition({40, 0, 0});
        Step();
    }
    ASSERT_EQ(Quads(trail).size(), 4);
    ASSERT_EQ(Quads(tether).size(), 4);
    const auto centres = [](ParticleSystem& system) {
        std::vector<float> x;
        // Rounding hides small float errors, and sorting makes the result independent of the order
        // in which particles are kept.
        for (const DrawnQuad& quad : Quads(system)) x.push_back(std::round(quad.Bounds().Center().x));
        std::ranges::sort(x);
        return x;
    };
    EXPECT_EQ(centres(trail), (std::vector<float>{-30, 0, 0, 0}));
    EXPECT_EQ(centres(tether), (std::vector<float>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace Engine
