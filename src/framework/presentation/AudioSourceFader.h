#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneBehaviour.h"
#include "framework/Framework.h"

namespace OrrinCommon::inline Presentation {

/// Eases an audio source's volume towards a target, so that a sound can be switched on and off from content without
/// a click. It works only while a fade is under way, and switches the source off once it has faded to silence.
class AudioSourceFader final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<AudioSourceFader>& type);

    /// To `onVolume` or `offVolume`.
    void Fade(bool enabled);
    /// Switches the source on, whatever the target.
    void SetVolume(float volume);

    float Volume() const { return m_Volume; }
    float TargetVolume() const { return m_TargetVolume; }

private:
    /// Below this a target counts as silence.
    static constexpr float kSilence = 0.001F;
    /// Closer than this a fade is over.
    static constexpr float kArrived = 0.0001F;

    void OnCreate() override;
    void OnUpdate() override;

    Ref<AudioSource> m_Source;
    float m_OnVolume = 1;
    float m_OffVolume = 0;
    /// The share of the remaining gap that a second closes, roughly: a frame closes its time times this.
    float m_Sharpness = 20;
    float m_TargetVolume = 0;
    float m_Volume = 0;
};

}  // namespace OrrinCommon::inline Presentation
