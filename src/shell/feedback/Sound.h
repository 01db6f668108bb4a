#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/content/Asset.h"
#include "events/Namespaces.h"

namespace Sounds {

/// One sound effect: a clip, and how loud and how high it is played.
///
///     Sound: {m_AudioClip: board/spawn, m_Volume: 0.5}
class Sound final : public DataAsset {
public:
    static void Describe(TypeInfo<Sound>& type);

    Ref<AudioClip> Clip() const { return m_AudioClip; }
    float Volume() const { return m_Volume; }
    float Pitch() const { return m_Pitch; }

private:
    Ref<AudioClip> m_AudioClip;
    float m_Volume = 0.75F;
    float m_Pitch = 1;
};

namespace Helpers {

inline namespace SoundExtensions {

/// `volume` and `pitch` multiply the sound's own. The pitch is the source's, so it also bends what still plays there.
void PlayOneShot(AudioSource& source, const Sound& sound, float volume, float pitch);

}  // namespace SoundExtensions
}  // namespace Helpers
}  // namespace Sounds
