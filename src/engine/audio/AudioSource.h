#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneBehaviour.h"

namespace Engine {

/// Plays a clip of its own and any number of one-shots over it. Volume and pitch also apply to what is already playing.
/// It falls silent when it is disabled, and plays nothing until it is enabled again.
class AudioSource final : public SceneBehaviour {
public:
    static constexpr float kMinPitch = 1.0F / 8;
    static constexpr float kMaxPitch = 8;

    static void Describe(TypeInfo<AudioSource>& type);

    Ref<AudioClip> Clip() const { return m_Clip; }
    /// For the next `Play`.
    void SetClip(Ref<AudioClip> clip) { m_Clip = clip; }

    /// From 0 to 1.
    float Volume() const;
    void SetVolume(float volume);

    /// Kept within the two limits. Not a number counts as 1.
    float Pitch() const;
    void SetPitch(float pitch);

    /// One-shots never loop.
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop);

    /// Plays its own clip from the beginning.
    void Play();
    /// `volume` multiplies the source's own.
    void PlayOneShot(Ref<AudioClip> clip, float volume = 1);
    /// Ends the one-shots too.
    void Stop();

    /// Follows the frames' real time, not the device, so that a run is the same with and without one.
    bool IsPlaying() const;

private:
    struct Voice {
        Mixer::VoiceId id;
        float volume;
        bool isOneShot;
        double length;
        /// Seconds into the clip at `m_SettledAt`.
        double position = 0;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void StartVoice(Ref<AudioClip> clip, float volume, bool isOneShot);
    Mixer::Settings SettingsOf(const Voice& voice) const;
    double PositionOf(const Voice& voice) const;
    bool HasEnded(const Voice& voice) const;
    /// Books the time that has passed under the present pitch and looping, and forgets the voices that have ended.
    void Settle();
    void AdjustVoices() const;

    Ref<AudioClip> m_Clip;
    float m_Volume = 1;
    float m_Pitch = 1;
    bool m_Loop = false;
    /// Plays its own clip whenever it is enabled.
    bool m_PlayOnStart = false;

    std::vector<Voice> m_Voices;
    double m_SettledAt = 0;
};

}  // namespace Engine
