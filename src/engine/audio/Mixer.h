#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace Engine {

/// Adds up the sounds that are playing. The main thread starts and steers them while the audio thread calls `Mix`.
class Mixer {
public:
    /// Of the clips and of the output, which are both mono.
    static constexpr int kSampleRate = 44'100;
    static constexpr size_t kMaxVoices = 32;

    /// Shared with the voices, so that a clip can be unloaded while it sounds.
    using Samples = std::shared_ptr<const std::vector<int16_t>>;
    /// Never used twice, so one whose voice has ended is harmless.
    enum class VoiceId : uint64_t { None };

    struct Settings {
        float volume = 1;
        /// The speed of playing, above 0: 2 is an octave up and half as long.
        float pitch = 1;
        bool loop = false;
    };

    /// With all voices taken, the oldest that does not loop gives way.
    VoiceId Start(Samples samples, const Settings& settings);
    /// A new volume, and the silence of a stop, are reached within a few milliseconds: a jump would click.
    void Adjust(VoiceId id, const Settings& settings);
    void Stop(VoiceId id);
    void StopAll();

    /// Fills `output` with the next samples, from -1 to 1. It neither allocates nor frees.
    void Mix(std::span<float> output);

private:
    struct Voice {
        void AddTo(std::span<float> output);

        VoiceId id = VoiceId::None;
        Samples samples;
        Settings settings;
        double position = 0;
        float gain = 0;
        bool isSounding = false;
        bool isStopping = false;
    };

    Voice* Find(VoiceId id);

    std::mutex m_Mutex;
    std::array<Voice, kMaxVoices> m_Voices;
    uint64_t m_Started = 0;
};

}  // namespace Engine
