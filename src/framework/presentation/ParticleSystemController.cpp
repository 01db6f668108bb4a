/*
 * Drives a list of particle systems together and scales their emission rates. The authored rates
 * are recorded by index into two lists that run parallel to m_Systems, so the order of the systems
 * must not change afterwards. m_IsPlaying is the group's own flag, set by Play and Pause, and is
 * not read back from the systems after OnCreate.
 */
#include "framework/presentation/ParticleSystemController.h"

#include "engine/content/TypeInfo.h"

namespace OrrinCommon::inline Presentation {

void ParticleSystemController::Describe(TypeInfo<ParticleSystemController>& type) {
    type.Field("systems", &ParticleSystemController::m_Systems);
    type.Operation("Play", &ParticleSystemController::Play);
    type.Operation("Pause", &ParticleSystemController::Pause);
    type.Operation("Stop", &ParticleSystemController::Stop);
    type.Operation("SetEmissionMultiplier", &ParticleSystemController::SetEmissionMultiplier);
}

void ParticleSystemController::OnCreate() {
    // An empty group is simply never playing.
    m_IsPlaying = !m_Systems.empty() && m_Systems.front()->EmissionEnabled();
    RecordDefaults();
}

void ParticleSystemController::RecordDefaults() {
    // A filled list is left alone, since by a later call the systems may carry scaled rates, which
    // must not become the defaults.
    if (m_DefaultEmissions.empty()) {
        for (const Ref<ParticleSystem>& system : m_Systems)
            m_DefaultEmissions.push_back(system->RateOverTimeMultiplier());
    }
    if (m_DefaultOverDistanceEmissions.empty()) {
        for (const Ref<ParticleSystem>& system : m_Systems) {
            m_DefaultOverDistanceEmissions.push_back(system->RateOverDistanceMultiplier());
        }
    }
}

void ParticleSystemController::Play() {
    m_IsPlaying = true;
    for (const Ref<ParticleSystem>& system : m_Systems) {
        system->Play();
        system->SetEmissionEnabled(true);
    }
}

void ParticleSystemController::Pause() {
    m_IsPlaying = false;
    for (const Ref<ParticleSystem>& system : m_Systems) {
        system->Play();
        system->SetEmissionEnabled(false);
    }
}

void ParticleSystemController::Stop() {
    for (const Ref<ParticleSystem>& system : m_Systems) system->Stop();
}

void ParticleSystemController::SetEmissionMultiplier(float speed) {
    // Does the recording if this is called before OnCreate, and otherwise changes nothing for a
    // group that has systems.
    RecordDefaults();
    for (size_t i = 0; i < m_Systems.size(); ++i) {
        ParticleSystem& system = *m_Systems[i];
        if (!system.IsPlaying()) system.Play();
        // Scales the recorded rate and not the current one, so calls do not add up: a rate of 10
        // becomes 20 at speed 2, and then 5 at speed 0.5.
        system.SetRateOverTimeMultiplier(m_DefaultEmissions.at(i) * speed);
        system.SetRateOverDistanceMultiplier(m_DefaultOverDistanceEmissions.at(i) * speed);
    }
}

Color ParticleSystemController::GetColor() const {
    // Throws `std::out_of_range` for an empty group.
    return m_Systems.at(0)->StartColor();
}

}  // namespace OrrinCommon::inline Presentation
