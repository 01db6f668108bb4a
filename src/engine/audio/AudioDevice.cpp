#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace Engine {
namespace {

/// About 12 ms: a sound starts within a frame of its cause.
constexpr Uint16 kBufferSamples = 512;

void Fill(void* mixer, Uint8* bytes, int byteCount) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), byteCount / sizeof(float)});
}

}  // namespace

AudioDevice::AudioDevice() : m_HasDriver(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    // No changes are allowed, so SDL converts to whatever the device wants.
    const SDL_AudioSpec format{.freq = Mixer::kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 1,
                               .samples = kBufferSamples,
                               .callback = Fill,
                               .userdata = &m_Mixer};
    if (m_HasDriver) m_Device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    if (m_Device == 0) {
        Log::Message("There is no audio device, so the game runs silently ({})", SDL_GetError());
        return;
    }
    SDL_PauseAudioDevice(m_Device, SDL_FALSE);
}

AudioDevice::~AudioDevice() {
    if (m_Device != 0) SDL_CloseAudioDevice(m_Device);
    if (m_HasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace Engine
