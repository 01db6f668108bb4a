/*
 * Checks the way from a recipe's text to a sound that the engine can load. The first tests look at
 * the parsed form alone, voices with a start and a chain of words for sox; the later ones go
 * through Rendered, which parses and renders, and judge the samples or the error. The last test
 * encodes samples as a wav file and reads them back through the engine's resources.
 */
#include <algorithm>
#include <cmath>
#include <span>

#include "assets/common/Tool.h"
#include "assets/sound/Recipe.h"
#include "assets/sound/Render.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Resources.h"
#include "support/EngineTest.h"

namespace AssetBuild {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

Signal Rendered(std::string_view recipe) {
    return Render(Recipe::Parse(recipe, "a.sound"), SOX_PROGRAM);
}

float PeakBetween(const Signal& signal, double from, double to) {
    float peak = 0;
    // Both ends round alike and the end is left out, so neighbouring windows meet without sharing
    // a sample.
    for (auto i = std::lround(from * kSampleRate); i < std::lround(to * kSampleRate); ++i) {
        peak = std::max(peak, std::abs(signal.at(i)));
    }
    return peak;
}

TEST(Recipe, InstrumentsTakeValuesAndFurtherEffects) {
    // The first value replaces $1 even inside a word, so $1/900 becomes F#5/900, and $2 is filled
    // in at both its places. The words left over, gain -3, go on the end of the chain. The #
    // within F#5 starts no comment.
    const Recipe recipe = Recipe::Parse(R"(# A comment
instrument slide synth $2 sine $1/900 fade 0 $2
at 0.5 slide F#5 0.2 gain -3  # another
)",
                                        "a.sound");
    ASSERT_EQ(recipe.voices.size(), 1);
    EXPECT_EQ(recipe.voices[0].startSeconds, 0.5);
    EXPECT_THAT(recipe.voices[0].chain.words,
                ElementsAre("synth", "0.2", "sine", "F#5/900", "fade", "0", "0.2", "gain", "-3"));
}

TEST(Recipe, EveryLayerOfAKitsInstrumentIsAVoice) {
    // The layer has no use for $2, yet the 0.2 given for it is not passed on as a further effect:
    // only gain -3 follows on both chains.
    const Kit kit = Kit::Parse("instrument bar synth $2 sine $1\nlayer synth 0.1 square $1", "a.kit");
    const Recipe recipe = Recipe::Parse("at 0.5 bar C5 0.2 gain -3", "a.sound", kit);
    ASSERT_EQ(recipe.voices.size(), 2);
    EXPECT_THAT(recipe.voices[0].chain.words, ElementsAre("synth", "0.2", "sine", "C5", "gain", "-3"));
    EXPECT_THAT(recipe.voices[1].chain.words, ElementsAre("synth", "0.1", "square", "C5", "gain", "-3"));
    EXPECT_EQ(recipe.voices[1].startSeconds, 0.5);

    EXPECT_THAT([] { Kit::Parse("instrument bar synth 1\nat 0 bar", "a.kit"); },
                ThrowsMessage<SourceError>(StartsWith("a.kit:2: a kit holds only instruments")));
}

TEST(Recipe, VoicesAddUpFromTheirStartsToThePeakLevel) {
    // A level of -20 dB is an amplitude of 0.1, given to the loudest moment. From 0.1 to 0.2 two
    // equal sines overlap in phase, as 0.1 seconds hold ten whole cycles of 100 Hz, so one alone
    // gives 0.05 and the one at half volume 0.025. The last voice ends at 0.4 and the pad adds
    // 0.1.
    const Signal signal = Rendered(R"(
peak -20
at 0   synth 0.2 sine 100
at 0.1 synth 0.1 sine 100
at 0.3 synth 0.1 sine 100 vol 0.5
mix pad 0 0.1
)");
    EXPECT_EQ(signal.size(), kSampleRate / 2);
    EXPECT_NEAR(PeakBetween(signal, 0, 0.1), 0.05, 1e-4);
    EXPECT_NEAR(PeakBetween(signal, 0.1, 0.2), 0.1, 1e-4);
    EXPECT_EQ(PeakBetween(signal, 0.2, 0.3), 0);
    EXPECT_NEAR(PeakBetween(signal, 0.3, 0.4), 0.025, 1e-4);
}

TEST(Recipe, NoiseIsTheSameEveryTime) {
    constexpr std::string_view kHiss = "at 0 synth 0.05 pinknoise\nmix reverb";
    EXPECT_EQ(Rendered(kHiss), Rendered(kHiss));
}

TEST(Recipe, FaultsNameTheirLine) {
    // Blank lines count towards the line number. A fault in the values is reported at the line
    // that plays the instrument, not at its definition. Forbidden words are looked for after the
    // values are filled in: lad$1 with spa becomes ladspa.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"# nothing", "1: a recipe needs a voice"},
        {"\nplay 0 synth 1", "2: a line begins with"},
        {"at soon synth 1", "1: expected a start in seconds"},
        {"at -1 synth 1", "1: expected a start in seconds"},
        {"at 0", "1: expected: at"},
        {"peak 3", "1: expected a level"},
        {"at 0 bell C5", "1: 'bell' is neither"},
        {"instrument bell synth 1 sine $1\nat 0 bell", "2: bell needs a value for $1"},
        {"instrument bell synth 1 sine $\nat 0 bell C5", "2: '$': the values are"},
        {"instrument bell synth 1\ninstrument bell synth 2", "2: the instrument 'bell' is given twice"},
        {"layer synth 1", "1: expected: layer"},
        {"at 0 synth 0.1\n\nat 0 synth 0.1 sine 440 wobble", "3: sox FAIL synth"},
        {"at 0 synth 0.1 sine 440 gain 6", "1: sox WARN gain: gain clipped"},
        {"at 0 synth 0.1\nmix reverb loud", "2: sox FAIL reverb"},
        {"at 0 synth sine 440 reverse", "1: it lasts more than"},
        {"at 0 synth 0.1 sine 440 vol 0", "1: the sound is silent"},
        // Ways out of the recipe.
        {"at 0 synth 0.1 sine 440 ; true", "1: sox FAIL synth"},
        {"at 0 synth 0.1 sine 440 Spectrogram -o x.png", "1: a recipe cannot use 'Spectrogram'"},
        {"instrument odd synth 0.1 lad$1 x.so\nat 0 odd spa", "2: a recipe cannot use 'ladspa'"},
        {"at 0 synth 0.1\nmix x.wav", "2: mix begins with one of"},
    };
    for (const auto& [recipe, message] : cases) {
        EXPECT_THAT([text = recipe] { Rendered(text); },
                    ThrowsMessage<SourceError>(StartsWith(fmt::format("a.sound:{}", message))));
    }
}

using WavTest = Testing::EngineTest;

TEST_F(WavTest, TheEngineReadsWhatTheBuildWritesAndRefusesRubbish) {
    m_Options.builtFolder = m_Folder.Path();
    Relaunch();
    m_Folder.Write("sounds/ui/good.wav", EncodeWav({0, 1, -1, 0.25F}));
    m_Folder.Write("sounds/ui/bad.wav", "RIFF");

    using Engine::AudioClip;
    // Full scale is 32767 both ways, and 0.25 * 32767 = 8191.75 rounds to 8192.
    EXPECT_THAT(*Engine::Resources::Load<AudioClip>("ui/good")->Samples(), ElementsAre(0, 32767, -32767, 8192));
    EXPECT_FALSE(Engine::Resources::Load<AudioClip>("ui/absent"));
    EXPECT_THAT(ContentErrorOf([] { Engine::Resources::Load<AudioClip>("ui/bad"); }), testing::HasSubstr("bad.wav: "));
}

}  // namespace
}  // namespace AssetBuild
