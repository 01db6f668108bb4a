/*
 * Checks how audio sources, clips, the mixer, the device and haptics behave inside a running
 * engine. By default a test reads what was played from the m_Sounds and m_Pulses records. Tests
 * that need real samples call UseMixer first and then listen through Level. Sources come from
 * small YAML scenes, and Play or Step moves time on.
 */
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Haptics.h"
#include "engine/content/Resources.h"
#include "engine/core/Graveyard.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

/// The mixer comes first so that it outlives the run.
struct WithMixer {
    Mixer m_Mixer;
};

// Bases are built in the order listed and destroyed in reverse, so WithMixer has to stay ahead of
// EngineTest.
class AudioTest : public WithMixer, public Testing::EngineTest {
protected:
    // The option takes effect through the relaunch, so call this before adding a source.
    void UseMixer() {
        m_Options.audio.mixer = &m_Mixer;
        Relaunch();
    }

    static AudioSource& AddSource(std::string_view fields = "{}") {
        AddScene(fmt::format("- {{name: Speaker, components: [AudioSource: {}]}}", fields));
        return Get<AudioSource>("Speaker");
    }

    /// One second at half of full scale.
    static AudioClip& Hum() { return Resources::Create<AudioClip>(std::vector<int16_t>(Mixer::kSampleRate, 16'384)); }

    /// What is heard once any glide is over.
    float Level() {
        std::array<float, 500> output{};
        m_Mixer.Mix(output);
        return output.back();
    }
};

// Starting gives the first entry. The disabled call gives none, and after enabling there is one
// more start. A NaN pitch is heard as 1, and 0.5 * 0.5 gives volume 0.25.
TEST_F(AudioTest, AnAuthoredSourcePlaysWheneverItIsEnabled) {
    AudioSource& source = AddSource("{clip: ui/tap, volume: 0.5, pitch: 2, loop: true, playOnStart: true}");
    Play(1);
    EXPECT_TRUE(source.IsPlaying());

    source.SetEnabled(false);
    source.PlayOneShot(source.Clip());
    EXPECT_FALSE(source.IsPlaying());

    source.SetEnabled(true);
    source.SetPitch(NAN);
    source.PlayOneShot(source.Clip(), 0.5F);
    source.PlayOneShot(nullptr);
    EXPECT_THAT(m_Sounds,
                ElementsAre(PlayedSound{"tap", 0.5F, 2}, PlayedSound{"tap", 0.5F, 2}, PlayedSound{"tap", 0.25F, 1}));
}

// With time scale 0 the clip still advances: 0.5 s at pitch 1 plus 0.2 s at pitch 2 makes 0.9 of
// its one second, and 0.1 s more makes 1.1. The source's loop flag does not repeat a one-shot.
TEST_F(AudioTest, PlayingFollowsRealFrameTimeAndThePitchOfEachMoment) {
    AudioSource& source = AddSource("{loop: true}");
    Time::SetTimeScale(0);
    Play(3);
    source.PlayOneShot(Hum());
    Play(0.5);
    source.SetPitch(2);
    Play(0.2);
    EXPECT_TRUE(source.IsPlaying());
    Play(0.1);
    EXPECT_FALSE(source.IsPlaying());
}

// The third round ends at 3.0 s, so the source still plays at 2.9 and is over at 3.1. Setting the
// loop again does not revive it.
TEST_F(AudioTest, ALoopThatIsLetGoFinishesItsRound) {
    AudioSource& source = AddSource("{loop: true}");
    source.SetClip(Hum());
    source.Play();
    Play(2.5);
    source.SetLoop(false);
    Play(0.4);
    EXPECT_TRUE(source.IsPlaying());
    Play(0.2);
    source.SetLoop(true);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, PlayStartsOverWhileOneShotsPileUpAndAllFollowTheVolume) {
    UseMixer();
    AudioSource& source = AddSource("{volume: 0.5}");
    source.SetClip(Hum());
    source.Play();
    source.PlayOneShot(Hum(), 0.5F);
    source.PlayOneShot(Hum(), 0.5F);
    source.Play();
    // The restarted clip gives 0.5 * 0.5 = 0.25 and the two one-shots 0.125 each. Had the second
    // Play added a voice, the sum would be 0.75.
    EXPECT_EQ(Level(), 0.5F);
    source.SetVolume(0.25F);
    EXPECT_EQ(Level(), 0.25F);
    source.Stop();
    EXPECT_EQ(Level(), 0);
}

TEST_F(AudioTest, ASoundOutlivesItsClipButNotTheRun) {
    UseMixer();
    AudioClip& clip = Hum();
    AddSource().PlayOneShot(clip);
    Destroy(&clip);
    Step();
    EXPECT_EQ(Level(), 0.5F);
    Relaunch();
    EXPECT_EQ(Level(), 0);
}

TEST_F(AudioTest, WithoutADeviceThereIsOneMessageAndNoMixer) {
    const auto useDriver = [](const char* name) { setenv("SDL_AUDIODRIVER", name, 1); };
    {
        // The variable belongs to the whole process, so it must be put back before the next device
        // is made.
        const ScopeExit restore([&] { useDriver("dummy"); });
        useDriver("absent");
        EXPECT_EQ(AudioDevice().GetMixer(), nullptr);
    }
    EXPECT_NE(AudioDevice().GetMixer(), nullptr);
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "runs silently"), 1);
}

TEST_F(AudioTest, HapticPulsesAreFeltOnlyWhileSwitchedOn) {
    Haptics::PlayTransient(0.3F, 0.4F);
    Haptics::SetEnabled(false);
    Haptics::PlayTransient(0.5F, 0.5F);
    Haptics::SetEnabled(true);
    Haptics::PlayTransient(2, -1);
    // The middle pulse is dropped rather than kept for later, and 2 and -1 are clamped to 1 and 0.
    EXPECT_THAT(m_Pulses, ElementsAre(HapticPulse{0.3F, 0.4F}, HapticPulse{1, 0}));
}

}  // namespace
}  // namespace Engine
