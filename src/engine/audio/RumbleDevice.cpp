/*
 * Turns a pulse into motor speeds and a duration, and sends it to a controller first and to a
 * vibrator if that fails. `m_Motors` exists only when SDL's subsystems have started, so a null
 * pointer stands for a run without rumble. The vibrator is chosen once at construction, while the
 * controller is looked up again for each pulse.
 */
#include "engine/audio/RumbleDevice.h"

#include <cstdint>
#include <limits>

#include <SDL.h>

#include "engine/core/Math.h"

namespace Engine {
namespace {

// The same flags go to the start and to the quit, because SDL counts the users of each subsystem.
constexpr Uint32 kSubsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC;
/// Both are shorter than the gap between the pulses of a train, which would otherwise blur into one.
constexpr float kDullMilliseconds = 40;
constexpr float kSharpMilliseconds = 15;

// `strength` must lie from 0 to 1 to fit the range of the result.
uint16_t MotorSpeed(float strength) {
    return ToInt<uint16_t>(strength * std::numeric_limits<uint16_t>::max());
}

}  // namespace

class RumbleDevice::Motors {
public:
    Motors() {
        for (int i = 0; i < SDL_NumHaptics() && !m_Vibrator; ++i) {
            m_Vibrator.reset(SDL_HapticOpen(i));
            // SDL requires this call before a simple rumble can be played. A device that refuses
            // it is closed, and the search goes on.
            if (m_Vibrator && SDL_HapticRumbleInit(m_Vibrator.get()) != 0) m_Vibrator.reset();
        }
    }

    SDL_Haptic* Vibrator() const { return m_Vibrator.get(); }

    /// Controllers come and go while the game runs.
    SDL_GameController* Controller() {
        // Closing a detached controller empties the pointer, which lets the loop below look for
        // another. One that is still attached is kept.
        if (m_Controller && !SDL_GameControllerGetAttached(m_Controller.get())) m_Controller.reset();
        for (int i = 0; !m_Controller && i < SDL_NumJoysticks(); ++i) {
            if (SDL_IsGameController(i)) m_Controller.reset(SDL_GameControllerOpen(i));
        }
        return m_Controller.get();
    }

private:
    std::unique_ptr<SDL_Haptic, void (*)(SDL_Haptic*)> m_Vibrator{nullptr, SDL_HapticClose};
    std::unique_ptr<SDL_GameController, void (*)(SDL_GameController*)> m_Controller{nullptr, SDL_GameControllerClose};
};

RumbleDevice::RumbleDevice() {
    if (SDL_InitSubSystem(kSubsystems) == 0) m_Motors = std::make_unique<Motors>();
}

RumbleDevice::~RumbleDevice() {
    if (!m_Motors) return;
    // The devices must be closed before their subsystems quit.
    m_Motors.reset();
    SDL_QuitSubSystem(kSubsystems);
}

void RumbleDevice::Play(HapticPulse pulse) {
    if (!m_Motors) return;

    const auto milliseconds = ToInt<Uint32>(Lerp(kDullMilliseconds, kSharpMilliseconds, pulse.sharpness));
    // The sharpness shares the intensity out between the motors: 0.8 at a sharpness of 0.25 gives
    // 0.6 to the heavy one and 0.2 to the light one.
    const uint16_t heavy = MotorSpeed(pulse.intensity * (1 - pulse.sharpness));
    const uint16_t light = MotorSpeed(pulse.intensity * pulse.sharpness);
    SDL_GameController* controller = m_Motors->Controller();
    if (controller && SDL_GameControllerRumble(controller, heavy, light, milliseconds) == 0) return;
    // The vibrator takes a single strength, so here sharpness shows only in the duration.
    if (SDL_Haptic* vibrator = m_Motors->Vibrator()) SDL_HapticRumblePlay(vibrator, pulse.intensity, milliseconds);
}

}  // namespace Engine
