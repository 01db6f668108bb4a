/*
 * Reads a built WAV file through SDL, checks its format and copies the samples into a shared,
 * unchanging vector, so that whoever copies the pointer can outlive the clip. A missing file gives
 * null, an unusable one throws.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <utility>

#include <SDL.h>

#include "engine/content/ContentFolder.h"
#include "engine/core/Errors.h"

namespace Engine {

std::unique_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    const auto file = ContentFolder::Get().FindBuilt("sounds", path, ".wav");
    if (!file) return nullptr;

    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 byteCount = 0;
    if (!SDL_LoadWAV(file->c_str(), &format, &bytes, &byteCount)) {
        throw ContentError(fmt::format("{}: {}", file->string(), SDL_GetError()));
    }
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owned(bytes, SDL_FreeWAV);
    // Nothing is converted here. A second of stereo, for instance, would hold twice the samples
    // and count as two seconds in `Length`.
    if (format.format != AUDIO_S16SYS || format.channels != 1 || format.freq != Mixer::kSampleRate || byteCount == 0) {
        throw ContentError(fmt::format("{}: expected 16-bit mono sound at {} Hz", file->string(), Mixer::kSampleRate));
    }

    std::vector<int16_t> samples(byteCount / sizeof(int16_t));
    std::memcpy(samples.data(), bytes, samples.size() * sizeof(int16_t));
    return std::make_unique<AudioClip>(std::move(samples));
}

AudioClip::AudioClip(std::vector<int16_t> samples)
    : m_Samples(std::make_shared<const std::vector<int16_t>>(std::move(samples))) {}

}  // namespace Engine
