/*
 * Turns a parsed recipe into samples and samples into a WAV file. Each voice is a separate run of
 * sox, and the results are added up here at their starts. The sum goes through the mix effects, if
 * there are some, and is then brought to the recipe's peak. That last step also keeps the samples
 * within the range that EncodeWav can convert.
 */
#include "assets/sound/Render.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "assets/common/Tool.h"

namespace AssetBuild {
namespace {

/// The level in decibels at which the sum enters the mix effects, which may well add to it.
constexpr double kMixHeadroom = -18;

// Gives sox's complaint the place of the chain that caused it. A failed system call comes out the
// same way, since std::system_error is a runtime_error too.
Signal RunChain(const Recipe& recipe, const Recipe::Chain& chain, const std::filesystem::path& sox,
                const Signal& input = {}) {
    try {
        return RunSox(sox, chain.words, input);
    } catch (const std::runtime_error& error) {
        throw SourceError(recipe.file, chain.line, error.what());
    }
}

void Normalize(Signal& signal, double decibels, const Recipe& recipe) {
    float loudest = 0;
    for (const float sample : signal) loudest = std::max(loudest, std::abs(sample));
    // Silence, or no samples at all, would mean a division by zero below. It belongs to no single
    // line, so the error names the first.
    if (loudest == 0) throw SourceError(recipe.file, 1, "the sound is silent");

    // For -6 decibels the target is 10^(-0.3), about 0.501. With a loudest sample of 0.25 the gain
    // is about 2.005.
    const auto gain = static_cast<float>(std::pow(10, decibels / 20) / loudest);
    for (float& sample : signal) sample *= gain;
}

template <class Integer>
void AppendLittleEndian(std::string& bytes, Integer value) {
    // Writes the lowest byte first, as many as the type has: a 16-bit 0x1234 becomes 0x34, 0x12.
    // The argument's type therefore decides the width of the field.
    for (size_t i = 0; i < sizeof value; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

Signal Render(const Recipe& recipe, const std::filesystem::path& sox) {
    Signal sum;
    for (const Recipe::Voice& voice : recipe.voices) {
        const Signal signal = RunChain(recipe, voice.chain, sox);
        const auto start = static_cast<size_t>(std::lround(voice.startSeconds * kSampleRate));
        // The new room is filled with zeros, so a voice that starts after the others end leaves
        // silence between. The maximum keeps a short voice from cutting off a longer one.
        sum.resize(std::max(sum.size(), start + signal.size()));
        for (size_t i = 0; i < signal.size(); ++i) sum[start + i] += signal[i];
    }
    if (recipe.mix) {
        // Voices added together can go beyond 1, and RunSox treats a warning about clipping as a
        // failure.
        Normalize(sum, kMixHeadroom, recipe);
        sum = RunChain(recipe, *recipe.mix, sox, sum);
    }
    // Needed after the mix as well, since its effects change the level.
    Normalize(sum, recipe.peak, recipe);
    return sum;
}

std::string EncodeWav(const Signal& signal) {
    // What lies between the size field and the samples: 4 for WAVE, 8 + 16 for the format chunk
    // and 8 for the head of the data chunk.
    constexpr uint32_t kHeaderAfterSize = 36;
    constexpr uint32_t kFormatSize = 16;
    constexpr uint16_t kPlainPcm = 1;
    constexpr uint16_t kChannels = 1;
    constexpr uint16_t kSampleSize = sizeof(int16_t);
    const auto dataSize = static_cast<uint32_t>(signal.size() * kSampleSize);

    std::string wav = "RIFF";
    AppendLittleEndian(wav, kHeaderAfterSize + dataSize);
    wav += "WAVEfmt ";
    AppendLittleEndian(wav, kFormatSize);
    AppendLittleEndian(wav, kPlainPcm);
    AppendLittleEndian(wav, kChannels);
    AppendLittleEndian<uint32_t>(wav, kSampleRate);
    AppendLittleEndian<uint32_t>(wav, kSampleRate * kSampleSize);
    AppendLittleEndian(wav, kSampleSize);
    // The product is an int, so the type has to be named, or the field would take four bytes and
    // shift the rest.
    AppendLittleEndian<uint16_t>(wav, kSampleSize * 8);
    wav += "data";
    AppendLittleEndian(wav, dataSize);
    for (const float sample : signal) {
        // 0.5 becomes 16384, and -1 becomes -32767, so the scale is the same on both sides of
        // zero.
        AppendLittleEndian(wav, static_cast<int16_t>(std::lround(sample * std::numeric_limits<int16_t>::max())));
    }
    return wav;
}

}  // namespace AssetBuild
