#pragma once

#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneBehaviour.h"
#include "framework/Framework.h"

namespace OrrinCommon::inline Presentation {

/// Plays, pauses and speeds up a group of particle systems as one. A pause lets the live particles finish; the speed
/// scales each system's own authored rates.
class ParticleSystemController final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<ParticleSystemController>& type);

    void Play();
    /// The systems go on playing with their emission off.
    void Pause();
    /// Leaves `IsPlaying` as it was.
    void Stop();
    /// Throws `std::out_of_range` for a system that came after the rates were taken.
    void SetEmissionMultiplier(float speed);

    bool IsPlaying() const { return m_IsPlaying; }
    /// The start colour of the first system.
    Color GetColor() const;

private:
    void OnCreate() override;
    /// Takes each system's multipliers as they are now.
    void RecordDefaults();

    std::vector<Ref<ParticleSystem>> m_Systems;
    std::vector<float> m_DefaultEmissions;
    std::vector<float> m_DefaultOverDistanceEmissions;
    bool m_IsPlaying = false;
};

}  // namespace OrrinCommon::inline Presentation
