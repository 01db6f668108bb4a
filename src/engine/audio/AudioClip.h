#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/content/Asset.h"

namespace Engine {

/// A sound in memory. The clip "ui/tap" is what the asset build makes of sounds/ui/tap.sound.
class AudioClip final : public Asset {
public:
    static std::unique_ptr<AudioClip> Load(std::string_view path);

    /// Mono, at the mixer's rate.
    explicit AudioClip(std::vector<int16_t> samples);

    /// In seconds, at pitch 1.
    double Length() const { return static_cast<double>(m_Samples->size()) / Mixer::kSampleRate; }
    const Mixer::Samples& Samples() const { return m_Samples; }

private:
    Mixer::Samples m_Samples;
};

}  // namespace Engine
