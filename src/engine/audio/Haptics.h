#pragma once

#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace Engine {

/// One short tap on the player's hand. Both values run from 0 to 1.
struct HapticPulse {
    float intensity = 0;
    /// From a dull thud to a crisp click.
    float sharpness = 0;

    friend bool operator==(const HapticPulse&, const HapticPulse&) = default;
};

/// Pulses that the player feels, unless they are switched off or the run has no device for them.
class Haptics {
public:
    /// Whatever it refers to must outlive the run.
    using Device = std::function<void(HapticPulse)>;

    static void Configure(Device device) { Get().device = std::move(device); }

    static bool Enabled() { return Get().isEnabled; }
    static void SetEnabled(bool enabled) { Get().isEnabled = enabled; }

    static void PlayTransient(float intensity, float sharpness) {
        if (Enabled() && Get().device) Get().device({Clamp01(intensity), Clamp01(sharpness)});
    }

private:
    struct State {
        Device device;
        bool isEnabled = true;
    };

    static State& Get() { return Runtime::Get<State>(); }
};

}  // namespace Engine
