#pragma once

#include <functional>
#include <string>

#include "engine/audio/Mixer.h"

namespace Engine {

class AudioClip;

/// A sound as it was started.
struct PlayedSound {
    /// The clip's name.
    std::string clip;
    float volume = 1;
    float pitch = 1;

    friend bool operator==(const PlayedSound&, const PlayedSound&) = default;
};

/// What a run is given to sound through. Both must outlive it.
struct AudioSetup {
    /// Without one the run is silent and otherwise the same.
    Mixer* mixer = nullptr;
    /// Is told of every sound, heard or not.
    std::function<void(const PlayedSound&)> observer;
};

/// Where this run's audio sources send their sounds. They all end with the run.
class AudioOutput {
public:
    static AudioOutput& Get();

    explicit AudioOutput(AudioSetup setup);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    Mixer::VoiceId Start(const AudioClip& clip, const Mixer::Settings& settings) const;
    void Adjust(Mixer::VoiceId voice, const Mixer::Settings& settings) const;
    void Stop(Mixer::VoiceId voice) const;

private:
    AudioSetup m_Setup;
};

}  // namespace Engine
