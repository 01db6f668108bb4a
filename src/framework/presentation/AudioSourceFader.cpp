/*
 * Moves a source's volume towards a target frame by frame. SetVolume stores the target and enables
 * the component, OnUpdate closes part of the gap each frame, and on arrival the component disables
 * itself until the next call.
 */
#include "framework/presentation/AudioSourceFader.h"

#include <algorithm>
#include <cmath>

#include "engine/content/TypeInfo.h"
#include "engine/core/Time.h"

namespace OrrinCommon::inline Presentation {

void AudioSourceFader::Describe(TypeInfo<AudioSourceFader>& type) {
    type.Field("source", &AudioSourceFader::m_Source);
    type.Field("onVolume", &AudioSourceFader::m_OnVolume);
    type.Field("offVolume", &AudioSourceFader::m_OffVolume);
    type.Field("sharpness", &AudioSourceFader::m_Sharpness);
    type.Operation("Fade", &AudioSourceFader::Fade);
    type.Operation("SetVolume", &AudioSourceFader::SetVolume);
}

void AudioSourceFader::OnCreate() {
    if (!m_Source) m_Source = Node().GetComponent<AudioSource>();
    // Both start at the source's own volume, so the first fade begins from what is heard.
    m_TargetVolume = m_Volume = m_Source->Volume();
    // A fade that a button starts is to begin in the same frame.
    SkipStart();
    SetEnabled(false);
}

void AudioSourceFader::Fade(bool enabled) {
    SetVolume(enabled ? m_OnVolume : m_OffVolume);
}

void AudioSourceFader::SetVolume(float volume) {
    m_TargetVolume = volume;
    SetEnabled(true);
    m_Source->SetEnabled(true);
}

void AudioSourceFader::OnUpdate() {
    // At 60 frames a second and a sharpness of 20, a frame closes a third of the gap. A frame of
    // 0.1 seconds would give 2, and the clamp makes that land on the target without overshooting.
    m_Volume = std::lerp(m_Volume, m_TargetVolume, std::clamp(Time::DeltaTime() * m_Sharpness, 0.0F, 1.0F));
    if (std::abs(m_Volume - m_TargetVolume) < kArrived) {
        m_Volume = m_TargetVolume;
        SetEnabled(false);
        if (m_TargetVolume < kSilence) m_Source->SetEnabled(false);
    }
    m_Source->SetVolume(m_Volume);
}

}  // namespace OrrinCommon::inline Presentation
