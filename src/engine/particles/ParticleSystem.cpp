/*
 * Simulates short-lived sprites and draws each as a rectangle. Enabled systems enter a shared list
 * that `AdvanceAll` walks; each one ages and moves its particles, then turns time and distance
 * travelled into new ones. Fractions of a particle are carried between frames in `m_Owed`.
 * Positions are kept in local or world space according to `m_SimulationSpace`, and both `Emit` and
 * `Draw` must convert by that same setting.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/content/TypeInfo.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// The list shared through `Runtime`: `OnEnable` adds a system and `OnDisable` removes it.
struct EnabledParticleSystems {
    std::vector<Ref<ParticleSystem>> systems;
};

constexpr float kDegreesToRadians = 0.017453292F;

}  // namespace

void ParticleSystem::Describe(TypeInfo<ParticleSystem>& type) {
    type.Extends<Graphic>();
    type.Field("sprite", &ParticleSystem::m_Sprite);
    type.Field("playOnAwake", &ParticleSystem::m_PlayOnAwake);
    type.Field("maxParticles", &ParticleSystem::m_MaxParticles);
    type.Field("startLifetime", &ParticleSystem::m_StartLifetime);
    type.Field("startSpeed", &ParticleSystem::m_StartSpeed);
    type.Field("startSize", &ParticleSystem::m_StartSize);
    type.Field("startColor", &ParticleSystem::m_StartColor);
    type.Field("endAlpha", &ParticleSystem::m_EndAlpha);
    type.Field("gravity", &ParticleSystem::m_Gravity);
    type.Field("spread", &ParticleSystem::m_Spread);
    type.Field("radius", &ParticleSystem::m_Radius);
    type.Field("simulationSpace", &ParticleSystem::m_SimulationSpace);
    type.Field("emissionEnabled", &ParticleSystem::m_EmissionEnabled);
    type.Field("rateOverTime", &ParticleSystem::m_RateOverTime);
    type.Field("rateOverDistance", &ParticleSystem::m_RateOverDistance);
    type.Field("seed", &ParticleSystem::m_Seed);
    type.Operation("Play", &ParticleSystem::Play);
    type.Operation("Stop", &ParticleSystem::Stop);
    type.Operation("SetEmissionEnabled", &ParticleSystem::SetEmissionEnabled);
}

ParticleSystem::ParticleSystem() {
    // Particles are looked at, not touched.
    SetRaycastTarget(false);
}

void ParticleSystem::OnValidate() {
    if (m_MaxParticles < 0) throw std::invalid_argument("maxParticles cannot be below 0");
    // Written as a negation so that NaN is rejected too. `Draw` divides by the lifetime.
    if (!(m_StartLifetime > 0)) throw std::invalid_argument("startLifetime must be above 0");
}

void ParticleSystem::OnCreate() {
    // Seeded once on creation, so disabling and enabling the system continues the random sequence.
    m_Random = RandomGenerator(m_Seed);
    m_Particles.reserve(static_cast<size_t>(m_MaxParticles));
}

void ParticleSystem::OnEnable() {
    Runtime::Get<EnabledParticleSystems>().systems.emplace_back(this);
    if (m_PlayOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    std::erase(Runtime::Get<EnabledParticleSystems>().systems, Ref(this));
    m_IsPlaying = false;
    // Disabling discards live particles at once, whereas `Stop` lets them live out their time.
    m_Particles.clear();
    m_Owed = 0;
}

void ParticleSystem::Play() {
    // Calling this while already playing keeps the owed fraction and the last position.
    if (m_IsPlaying) return;
    m_IsPlaying = true;
    m_Owed = 0;
    // Distance covered before playing began must not count towards emission.
    m_LastWorldPosition = GetTransform().Position();
}

void ParticleSystem::Stop() {
    m_IsPlaying = false;
    m_Owed = 0;
}

void ParticleSystem::AdvanceAll(float seconds) {
    // By index: a system's work never enables or disables another, but the list may grow while a frame runs.
    const std::vector<Ref<ParticleSystem>>& systems = Runtime::Get<EnabledParticleSystems>().systems;
    for (size_t i = 0; i < systems.size(); ++i) {  // NOLINT(modernize-loop-convert): as above.
        if (systems[i]) systems[i]->Advance(seconds);
    }
}

void ParticleSystem::Advance(float seconds) {
    for (size_t i = 0; i < m_Particles.size();) {
        Particle& particle = m_Particles[i];
        particle.age += seconds;
        if (particle.age >= particle.lifetime) {
            // The last particle fills the gap, which avoids shifting the rest but does not keep
            // their order. The index stays put, because the particle moved here has not been
            // advanced yet.
            particle = m_Particles.back();
            m_Particles.pop_back();
            continue;
        }
        // Velocity changes first, so the step below already includes this frame's gravity. Both
        // are in the simulation space.
        particle.velocity += m_Gravity * seconds;
        particle.position += particle.velocity * seconds;
        ++i;
    }

    // Comes after the loop above so that existing particles go on moving once the system has
    // stopped.
    if (!m_IsPlaying) return;
    const Vec2 worldPosition = GetTransform().Position();
    const float travelled = glm::distance(worldPosition, m_LastWorldPosition);
    // Updated even while emission is off, or switching it on would release particles for the whole
    // distance moved meanwhile.
    m_LastWorldPosition = worldPosition;
    if (!m_EmissionEnabled) return;

    // A rate of 10 per second over 0.016 s adds 0.16, so from zero the first particle is due on
    // the seventh frame.
    m_Owed += std::max(0.0F, m_RateOverTime * m_RateOverTimeMultiplier * seconds) +
              std::max(0.0F, m_RateOverDistance * m_RateOverDistanceMultiplier * travelled);
    // An infinite or NaN debt would persist and could not be converted to a count.
    if (!std::isfinite(m_Owed)) m_Owed = 0;
    const auto room = static_cast<float>(m_MaxParticles - ParticleCount());
    // Only whole particles that fit are emitted: 5.5 owed with room for 3 emits 3, and the
    // remaining 2.5 is then cut to 1.
    const float due = std::floor(std::min(m_Owed, room));
    m_Owed -= due;
    // What did not fit is not made up for later, or a full system would burst the moment one particle dies.
    if (due == room) m_Owed = std::min(m_Owed, 1.0F);
    Emit(static_cast<int>(due));
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    const Mat4& localToWorld = GetTransform().LocalToWorld();
    for (int i = 0; i < count; ++i) {
        // 90 degrees is straight up in the node's own space, and the spread reaches to either side
        // of it.
        const float angle = (90 + m_Random.Range(-m_Spread, m_Spread)) * kDegreesToRadians;
        const Vec2 direction{std::cos(angle), std::sin(angle)};
        const float offsetAngle = m_Random.Range(0.0F, 360.0F) * kDegreesToRadians;
        // The square root spreads particles evenly over the disc instead of crowding the centre: a
        // value of 0.25 lands at half the radius, which encloses a quarter of the area.
        const float offset = m_Radius * std::sqrt(m_Random.Value());
        Vec2 position = Vec2(std::cos(offsetAngle), std::sin(offsetAngle)) * offset;
        Vec2 velocity = direction * m_StartSpeed;
        if (m_SimulationSpace == SimulationSpace::World) {
            position = localToWorld * Vec4(position, 0, 1);
            // With a last component of 0 the velocity is rotated and scaled but not shifted; the
            // position above uses 1 to take in the translation.
            velocity = localToWorld * Vec4(velocity, 0, 0);
        }
        m_Particles.push_back({position, velocity, m_StartColor, 0, m_StartLifetime});
    }
}

void ParticleSystem::Draw(DrawList& list, const Color& color) {
    const Sprite* sprite = m_Sprite.Get();
    const Texture* texture = sprite ? sprite->GetTexture().Get() : nullptr;
    // Without a sprite the rectangle gets no texture and the full uv range.
    const Rect uv = sprite ? sprite->Uv() : Rect{0, 0, 1, 1};
    // World-space particles are brought back into the node's present local space, so they stay
    // where they are while the node moves.
    const Mat4 worldToLocal =
        m_SimulationSpace == SimulationSpace::World ? glm::inverse(GetTransform().LocalToWorld()) : Mat4(1);
    const Vec2 half(m_StartSize / 2);
    for (const Particle& particle : m_Particles) {
        const Vec2 centre = worldToLocal * Vec4(particle.position, 0, 1);
        Color shade = particle.color * color;
        // Fades from full to the end alpha over the lifetime: with an end alpha of 0.5, a particle
        // halfway through is at 0.75.
        shade.a *= std::lerp(1.0F, m_EndAlpha, particle.age / particle.lifetime);
        list.AddRect(Rect::Between(centre - half, centre + half), uv, {texture, shade});
    }
}

}  // namespace Engine
