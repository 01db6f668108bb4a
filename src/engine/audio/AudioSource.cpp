/*
 * Plays clips as voices and reckons by the unscaled clock how far each has come, without asking
 * the mixer, so `IsPlaying` also works in a silent run. All voices count from one shared moment,
 * `m_SettledAt`, and whatever changes the pitch, the loop or the set of running voices has to keep
 * that reckoning true.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioOutput.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace Engine {

void AudioSource::Describe(TypeInfo<AudioSource>& type) {
    type.Field("clip", &AudioSource::m_Clip);
    type.Field("volume", &AudioSource::m_Volume);
    type.Field("pitch", &AudioSource::m_Pitch);
    type.Field("loop", &AudioSource::m_Loop);
    type.Field("playOnStart", &AudioSource::m_PlayOnStart);
    type.Operation("Play", &AudioSource::Play);
    type.Operation("Stop", &AudioSource::Stop);
    type.Operation("SetVolume", &AudioSource::SetVolume);
    type.Operation("SetPitch", &AudioSource::SetPitch);
}

float AudioSource::Volume() const {
    return Clamp01(m_Volume);
}

void AudioSource::SetVolume(float volume) {
    m_Volume = volume;
    AdjustVoices();
}

float AudioSource::Pitch() const {
    // NaN would pass through `std::clamp` unchanged, as its comparisons are all false.
    return std::isnan(m_Pitch) ? 1 : std::clamp(m_Pitch, kMinPitch, kMaxPitch);
}

void AudioSource::SetPitch(float pitch) {
    // Time already played must be counted at the old pitch. After 4 s of a 6 s clip at pitch 1, a
    // change to 1.5 would otherwise count 4 * 1.5 = 6 and take the voice for ended.
    Settle();
    m_Pitch = pitch;
    AdjustVoices();
}

void AudioSource::SetLoop(bool loop) {
    // Fixes the position within the current round first. A 2 s clip that has looped for 5 s stands
    // at 1 s and plays out its last second, where the unwrapped 5 s would count as ended.
    Settle();
    m_Loop = loop;
    AdjustVoices();
}

void AudioSource::Play() {
    // Only the source's own voice is replaced, while one-shots play on. It stops even if no new
    // one can start.
    if (const auto own = std::ranges::find(m_Voices, false, &Voice::isOneShot); own != m_Voices.end()) {
        AudioOutput::Get().Stop(own->id);
        m_Voices.erase(own);
    }
    StartVoice(m_Clip, 1, false);
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volume) {
    StartVoice(clip, volume, true);
}

void AudioSource::Stop() {
    for (const Voice& voice : m_Voices) AudioOutput::Get().Stop(voice.id);
    m_Voices.clear();
}

bool AudioSource::IsPlaying() const {
    return !std::ranges::all_of(m_Voices, [this](const Voice& voice) { return HasEnded(voice); });
}

void AudioSource::OnEnable() {
    if (m_PlayOnStart) Play();
}

void AudioSource::StartVoice(Ref<AudioClip> clip, float volume, bool isOneShot) {
    // Not `IsActiveAndEnabled`: a neighbour's `OnCreate` may play a sound before this source has had its hooks.
    if (!clip || clip->Length() == 0 || !Enabled() || !Node().ActiveInHierarchy()) return;

    // Without this, a new voice would be credited with the time since the others were last
    // settled.
    Settle();
    Voice voice{.volume = volume, .isOneShot = isOneShot, .length = clip->Length()};
    voice.id = AudioOutput::Get().Start(*clip, SettingsOf(voice));
    m_Voices.push_back(voice);
}

Mixer::Settings AudioSource::SettingsOf(const Voice& voice) const {
    return {.volume = Clamp01(Volume() * voice.volume), .pitch = Pitch(), .loop = m_Loop && !voice.isOneShot};
}

double AudioSource::PositionOf(const Voice& voice) const {
    const double position = voice.position + (Time::UnscaledNow() - m_SettledAt) * Pitch();
    return SettingsOf(voice).loop ? std::fmod(position, voice.length) : position;
}

bool AudioSource::HasEnded(const Voice& voice) const {
    return PositionOf(voice) >= voice.length;
}

void AudioSource::Settle() {
    std::erase_if(m_Voices, [this](const Voice& voice) { return HasEnded(voice); });
    for (Voice& voice : m_Voices) voice.position = PositionOf(voice);
    // Moved last, because `PositionOf` still measures from the old moment in the lines above.
    m_SettledAt = Time::UnscaledNow();
}

void AudioSource::AdjustVoices() const {
    for (const Voice& voice : m_Voices) AudioOutput::Get().Adjust(voice.id, SettingsOf(voice));
}

}  // namespace Engine
