/*
 * Mixes a fixed set of voices into one mono stream. The control methods and the summing in `Mix`
 * share the voices under one mutex. Starting, adjusting or stopping only writes into a slot; the
 * audible change happens sample by sample in `AddTo`, which also marks a voice as ended. An ended
 * voice keeps its id and samples until `Start` reuses the slot.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/core/Math.h"

namespace Engine {
namespace {

constexpr float kFullScale = 32'768;
constexpr float kRampSeconds = 0.005F;
// The most that a gain may move in one sample: 1 / (0.005 * 44,100) is about 0.0045, so going from
// 1 to 0 takes 221 samples.
constexpr float kGainStep = 1 / (kRampSeconds * Mixer::kSampleRate);
/// A sum above this level is bent towards full scale, which is kinder to the ear than cutting it off.
constexpr float kKnee = 0.8F;

// The curve leaves the knee with a slope of 1, so there is no corner to hear. A sum of 1.0 has an
// excess of 0.2 and becomes 0.8 + 0.2 * tanh(1), about 0.95.
float Limited(float sample) {
    const float excess = std::abs(sample) - kKnee;
    if (excess <= 0) return sample;
    return std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

Mixer::VoiceId Mixer::Start(Samples samples, const Settings& settings) {
    if (!samples || samples->empty()) return VoiceId::None;

    const std::scoped_lock lock(m_Mutex);
    // False sorts before true: a silent slot comes first, then a voice that is stopping or does
    // not loop, then the lowest id. If all of them loop, the oldest loop is replaced.
    Voice& voice = *std::ranges::min_element(m_Voices, {}, [](const Voice& each) {
        return std::tuple(each.isSounding, each.settings.loop && !each.isStopping, each.id);
    });
    // The old samples are let go here and not in `Mix`. The gain begins at its target, so the
    // attack of a clip is not softened.
    voice = {.id = VoiceId{++m_Started},
             .samples = std::move(samples),
             .settings = settings,
             .gain = settings.volume,
             .isSounding = true};
    return voice.id;
}

void Mixer::Adjust(VoiceId id, const Settings& settings) {
    const std::scoped_lock lock(m_Mutex);
    if (Voice* voice = Find(id)) voice->settings = settings;
}

void Mixer::Stop(VoiceId id) {
    const std::scoped_lock lock(m_Mutex);
    if (Voice* voice = Find(id)) voice->isStopping = true;
}

void Mixer::StopAll() {
    const std::scoped_lock lock(m_Mutex);
    for (Voice& voice : m_Voices) voice.isStopping = true;
}

void Mixer::Mix(std::span<float> output) {
    std::ranges::fill(output, 0);
    {
        // Limiting needs only `output`, so the lock ends with the summing.
        const std::scoped_lock lock(m_Mutex);
        for (Voice& voice : m_Voices) {
            if (voice.isSounding) voice.AddTo(output);
        }
    }
    std::ranges::transform(output, output.begin(), Limited);
}

Mixer::Voice* Mixer::Find(VoiceId id) {
    for (Voice& voice : m_Voices) {
        if (voice.id == id) return &voice;
    }
    return nullptr;
}

void Mixer::Voice::AddTo(std::span<float> output) {
    const std::vector<int16_t>& clip = *samples;
    const auto length = static_cast<double>(clip.size());
    const float target = isStopping ? 0 : settings.volume;
    const float afterLast = settings.loop ? clip.front() : 0;

    for (float& sum : output) {
        const auto index = static_cast<size_t>(position);
        const float next = index + 1 < clip.size() ? clip[index + 1] : afterLast;
        const auto between = static_cast<float>(position - static_cast<double>(index));
        // Clamping lands exactly on the target once it is within a step, which the test for a gain
        // of 0 below relies on.
        gain = std::clamp(target, gain - kGainStep, gain + kGainStep);
        sum += LerpUnclamped<float>(clip[index], next, between) / kFullScale * gain;

        position += settings.pitch;
        // The remainder keeps the fraction, and copes with a pitch that steps over a whole short
        // clip.
        if (settings.loop && position >= length) position = std::fmod(position, length);
        // Checked before the next sample is read, since `index` must lie inside the clip.
        isSounding = position >= 0 && position < length && !(isStopping && gain == 0);
        if (!isSounding) return;
    }
}

}  // namespace Engine
