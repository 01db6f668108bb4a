/*
 * Registers a sound's authored fields and plays it on a given source.
 */
#include "shell/feedback/Sound.h"

#include "engine/content/TypeInfo.h"

namespace Sounds {

void Sound::Describe(TypeInfo<Sound>& type) {
    type.Field("m_AudioClip", &Sound::m_AudioClip);
    type.Field("m_Volume", &Sound::m_Volume);
    type.Field("m_Pitch", &Sound::m_Pitch);
}

void Helpers::SoundExtensions::PlayOneShot(AudioSource& source, const Sound& sound, float volume, float pitch) {
    source.SetPitch(sound.Pitch() * pitch);
    // At the default volume of 0.75, a factor of 0.5 plays the clip at 0.375.
    source.PlayOneShot(sound.Clip(), sound.Volume() * volume);
}

}  // namespace Sounds
