#pragma once

#include <cstdint>

#include "engine/audio/Mixer.h"

namespace Engine {

/// The loudspeaker, fed by a mixer. It belongs to the program and outlives its runs.
class AudioDevice {
public:
    /// Where there is no device, the log says so once.
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Null when there is no device.
    Mixer* GetMixer() { return m_Device != 0 ? &m_Mixer : nullptr; }

private:
    Mixer m_Mixer;
    bool m_HasDriver = false;
    uint32_t m_Device = 0;
};

}  // namespace Engine
