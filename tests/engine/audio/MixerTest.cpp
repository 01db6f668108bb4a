/*
 * Feeds short hand-written sample lists to a bare Mixer and compares the output sample by sample.
 * Start scales small whole numbers up to 16-bit samples and Mix scales the result back, so
 * expectations read in the same units. Successive Mix calls continue the same voices, so their
 * order and lengths matter.
 */
#include <vector>

#include <gmock/gmock.h>

#include "engine/audio/Mixer.h"

namespace Engine {
namespace {

using testing::Each;
using testing::ElementsAre;

/// An eighth of full scale, and the unit that these tests count in.
constexpr int16_t kUnit = 4096;
constexpr size_t kLongerThanARamp = 500;

class MixerTest : public testing::Test {
protected:
    // Units must stay within -8 and 7, since 8 * 4096 = 32768 no longer fits an int16_t.
    Mixer::VoiceId Start(std::vector<int16_t> units, const Mixer::Settings& settings = {}) {
        for (int16_t& sample : units) sample *= kUnit;
        return m_Mixer.Start(std::make_shared<const std::vector<int16_t>>(std::move(units)), settings);
    }

    std::vector<float> Mix(size_t count) {
        // The filler 99 shows up in the result if the mixer leaves a sample unwritten.
        std::vector<float> output(count, 99);
        m_Mixer.Mix(output);
        for (float& sample : output) sample *= 8;
        return output;
    }

    Mixer m_Mixer;
};

TEST_F(MixerTest, VoicesAddUpAtTheirVolumesAndEnd) {
    Start({1, 2, 3});
    EXPECT_THAT(Mix(1), ElementsAre(1));
    Start({2, -2, 4}, {.volume = 0.5F});
    Start({});
    // The first voice has 2, 3 left and the second gives 1, -1, 2 at half volume. The empty one
    // adds nothing.
    EXPECT_THAT(Mix(4), ElementsAre(3, 2, 2, 0));
}

TEST_F(MixerTest, PitchIsSpeed) {
    Start({1, 2, 3, 4, 5}, {.pitch = 2});
    EXPECT_THAT(Mix(4), ElementsAre(1, 3, 5, 0));
    Start({2, 4}, {.pitch = 0.5F});
    // Half speed reads between samples: 3 lies midway between 2 and 4, and the last 2 midway
    // between 4 and silence.
    EXPECT_THAT(Mix(5), ElementsAre(2, 3, 4, 2, 0));
}

TEST_F(MixerTest, ALoopHasNoSeamAndMayBeOverstepped) {
    const auto voice = Start({2, 4}, {.pitch = 0.5F, .loop = true});
    EXPECT_THAT(Mix(4), ElementsAre(2, 3, 4, 3));
    m_Mixer.Adjust(voice, {.pitch = 5, .loop = true});
    // Steps of 5 in a loop of two samples land on 0, 5 and 10, which wrap to 0, 1 and 0.
    EXPECT_THAT(Mix(3), ElementsAre(2, 4, 2));
}

TEST_F(MixerTest, VolumeChangesAndStopsGlide) {
    const auto voice = Start({4}, {.loop = true});
    m_Mixer.Adjust(voice, {.volume = 0.5F, .loop = true});
    const std::vector<float> quieter = Mix(kLongerThanARamp);
    EXPECT_NEAR(quieter.front(), 4, 0.1);
    EXPECT_EQ(quieter.back(), 2);

    m_Mixer.Stop(voice);
    EXPECT_NEAR(Mix(kLongerThanARamp).front(), 2, 0.1);
    EXPECT_THAT(Mix(2), Each(0));
}

// The raw sums are 14, 9, 8 and -14 units. Cutting them off at 8 would make the first three equal,
// so the strict order shows that loud sums are compressed instead.
TEST_F(MixerTest, ALoudSumKeepsItsShapeWithinFullScale) {
    Start({7, 5, 4, -7});
    Start({7, 4, 4, -7});
    const std::vector<float> sum = Mix(4);
    EXPECT_LE(sum[0], 8);
    EXPECT_GT(sum[0], sum[1]);
    EXPECT_GT(sum[1], sum[2]);
    EXPECT_EQ(sum[3], -sum[0]);
}

TEST_F(MixerTest, WhenFullTheOldestOneShotGivesWayAndItsIdGoesStale) {
    Start({1}, {.loop = true});
    const auto oldest = Start({2});
    // Together with the loop and the oldest one-shot this fills all kMaxVoices places, so the next
    // Start has to evict. Stopping the stale id must not touch the newcomer: 1 + 4 = 5.
    for (size_t i = 2; i < Mixer::kMaxVoices; ++i) Start({0});
    Start({4});
    m_Mixer.Stop(oldest);
    EXPECT_THAT(Mix(1), ElementsAre(5));
}

}  // namespace
}  // namespace Engine
