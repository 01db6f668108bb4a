/*
 * Passes the sounds of a run to its mixer, and does without one by giving out `VoiceId::None`.
 */
#include "engine/audio/AudioOutput.h"

#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/core/Runtime.h"

namespace Engine {

AudioOutput& AudioOutput::Get() {
    return Runtime::Get<AudioOutput>();
}

AudioOutput::AudioOutput(AudioSetup setup) : m_Setup(std::move(setup)) {}

AudioOutput::~AudioOutput() {
    // The mixer outlives the run, so voices left in it could sound on.
    if (m_Setup.mixer) m_Setup.mixer->StopAll();
}

Mixer::VoiceId AudioOutput::Start(const AudioClip& clip, const Mixer::Settings& settings) const {
    // Told before the mixer is looked at, so a silent run reports the same sounds. Later
    // adjustments are not reported.
    if (m_Setup.observer) m_Setup.observer({clip.Name(), settings.volume, settings.pitch});
    return m_Setup.mixer ? m_Setup.mixer->Start(clip.Samples(), settings) : Mixer::VoiceId::None;
}

void AudioOutput::Adjust(Mixer::VoiceId voice, const Mixer::Settings& settings) const {
    if (m_Setup.mixer) m_Setup.mixer->Adjust(voice, settings);
}

void AudioOutput::Stop(Mixer::VoiceId voice) const {
    if (m_Setup.mixer) m_Setup.mixer->Stop(voice);
}

}  // namespace Engine
