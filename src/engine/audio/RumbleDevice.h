#pragma once

#include <memory>

#include "engine/audio/Haptics.h"

namespace Engine {

/// Plays pulses on a game controller's motors or, without one, on the device's own vibrator. With neither it does
/// nothing. It belongs to the program and outlives its runs.
class RumbleDevice {
public:
    RumbleDevice();
    ~RumbleDevice();

    void Play(HapticPulse pulse);

private:
    class Motors;

    std::unique_ptr<Motors> m_Motors;
};

}  // namespace Engine
