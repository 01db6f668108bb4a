#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Random.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// Where live particles stay when their node moves: with it, or where they were let go.
enum class SimulationSpace { Local, World };

/// Lets go of sprites from its node's pivot in game time and draws them in its canvas. Particles fly out within
/// `spread` degrees either side of the node's y axis, fall by `gravity` and fade to `endAlpha` over their lifetime.
///
///     ParticleSystem: {sprite: icons/gold, rateOverTime: 12, startSpeed: 300, startLifetime: 0.8}
///
/// Emission runs while it plays and its emission is on. It keeps at most `maxParticles`, whose memory it takes when it
/// is created, so that a frame of its work allocates nothing.
class ParticleSystem final : public Graphic {
public:
    static void Describe(TypeInfo<ParticleSystem>& type);

    ParticleSystem();

    /// Also when it is already playing, which leaves the live particles as they are.
    void Play();
    /// No more particles come; those alive fly on to the end of their lifetime.
    void Stop();
    bool IsPlaying() const { return m_IsPlaying; }

    /// Independent of playing: a system that plays with its emission off only moves what it has let go.
    bool EmissionEnabled() const { return m_EmissionEnabled; }
    void SetEmissionEnabled(bool enabled) { m_EmissionEnabled = enabled; }

    /// Particles a second are `rateOverTime` times this.
    float RateOverTimeMultiplier() const { return m_RateOverTimeMultiplier; }
    void SetRateOverTimeMultiplier(float multiplier) { m_RateOverTimeMultiplier = multiplier; }
    /// Particles for each unit that the node travels are `rateOverDistance` times this.
    float RateOverDistanceMultiplier() const { return m_RateOverDistanceMultiplier; }
    void SetRateOverDistanceMultiplier(float multiplier) { m_RateOverDistanceMultiplier = multiplier; }

    /// For the particles that come from now on.
    const Color& StartColor() const { return m_StartColor; }
    void SetStartColor(const Color& color) { m_StartColor = color; }

    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }

    void OnValidate() override;
    void Draw(DrawList& list, const Color& color) override;

    /// The frame's step for all that are enabled.
    static void AdvanceAll(float seconds);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        /// In the node's space or the world's, by `m_SimulationSpace`.
        Vec2 position;
        Vec2 velocity;
        Color color;
        float age;
        float lifetime;
    };

    void Advance(float seconds);
    void Emit(int count);

    Ref<Sprite> m_Sprite;
    bool m_PlayOnAwake = true;
    int m_MaxParticles = 100;
    /// Seconds.
    float m_StartLifetime = 1;
    /// Units a second.
    float m_StartSpeed = 200;
    float m_StartSize = 24;
    Color m_StartColor = Color::White();
    float m_EndAlpha = 0;
    Vec2 m_Gravity{0};
    /// Degrees either side of the node's y axis.
    float m_Spread = 180;
    /// Particles start anywhere within this distance of the pivot.
    float m_Radius = 0;
    SimulationSpace m_SimulationSpace = SimulationSpace::Local;
    bool m_EmissionEnabled = true;
    float m_RateOverTime = 10;
    float m_RateOverDistance = 0;
    /// The same numbers in every run.
    uint32_t m_Seed = 1;

    float m_RateOverTimeMultiplier = 1;
    float m_RateOverDistanceMultiplier = 1;
    bool m_IsPlaying = false;
    /// Particles owed but not yet let go.
    float m_Owed = 0;
    Vec2 m_LastWorldPosition{0};
    RandomGenerator m_Random;
    std::vector<Particle> m_Particles;
};

}  // namespace Engine
