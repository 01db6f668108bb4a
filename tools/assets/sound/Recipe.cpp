/*
 * Reads the line-based text of a recipe or a kit into chains of words for sox. One Parser serves
 * both: its constructor reads the whole text, and TakeRecipe or TakeKit then checks that the text
 * was of the right sort and moves the result out. An instrument's layers are kept with their $N
 * unfilled until an at line plays them. Only then, with the values in place, are the words checked
 * against those that a recipe cannot use.
 */
#include "assets/sound/Recipe.h"

#include <algorithm>
#include <array>
#include <span>
#include <sstream>
#include <utility>

#include <fmt/format.h>
#include <strings.h>

#include "assets/common/Tool.h"
#include "assets/sound/Sox.h"
#include "engine/core/Parse.h"

namespace AssetBuild {
namespace {

using Words = std::span<const std::string>;

/// What would let a recipe read or write files, load code, or begin a second chain.
constexpr std::array kForbidden{":",         "fir",      "firfit", "input",   "ladspa",     "newfile",
                                "noiseprof", "noisered", "output", "restart", "spectrogram"};
/// A chain has to begin with an effect, or sox would take its first word for the name of a file.
constexpr std::array kMixEffects{"bass",    "chorus",  "compand",  "echo",    "equalizer", "fade",
                                 "flanger", "gain",    "highpass", "lowpass", "pad",       "phaser",
                                 "reverb",  "reverse", "treble",   "tremolo", "trim"};
constexpr double kLowestPeak = -60;

// Goes through the text once, from top to bottom, so an instrument has to stand above the lines
// that play it. Call just one of the Take methods, and once, since it moves the result away.
class Parser {
public:
    Parser(std::string_view text, const std::filesystem::path& file, Kit kit)
        : m_Recipe{.file = file}, m_Kit(std::move(kit)) {
        std::istringstream lines{std::string(text)};
        // The first fault throws out of the constructor, so a finished parser has read the text to
        // its end.
        for (std::string line; std::getline(lines, line);) ReadLine(line);
    }

    Recipe TakeRecipe() {
        if (m_Recipe.voices.empty())
            throw SourceError(m_Recipe.file, 1, "a recipe needs a voice: at SECONDS synth ...");
        return std::move(m_Recipe);
    }

    Kit TakeKit() {
        // The sound lines were parsed like those of a recipe, and a fault within one is reported
        // before this.
        if (m_FirstSoundLine) throw SourceError(m_Recipe.file, *m_FirstSoundLine, "a kit holds only instruments");
        return std::move(m_Kit);
    }

private:
    [[noreturn]] void Fail(std::string_view message) const { throw SourceError(m_Recipe.file, m_Line, message); }

    void ReadLine(std::string_view text) {
        // Counted before the blank lines are left out, so that the number agrees with the file.
        ++m_Line;
        std::vector<std::string> words = SplitWords(text);
        // A comment begins a word, since the sign also stands in notes such as F#5.
        words.erase(std::ranges::find(words, '#', [](const std::string& word) { return word.front(); }), words.end());
        if (words.empty()) return;

        const Words rest = Words(words).subspan(1);
        if (words[0] == "instrument") return ReadInstrument(rest);
        if (words[0] == "layer") return ReadLayer(rest);

        if (!m_FirstSoundLine) m_FirstSoundLine = m_Line;
        if (words[0] == "at") return ReadVoice(rest);
        if (words[0] == "mix") return ReadMix(rest);
        if (words[0] == "peak") return ReadPeak(rest);
        Fail(fmt::format("a line begins with at, instrument, layer, mix or peak, not with '{}'", words[0]));
    }

    void ReadVoice(Words words) {
        if (words.size() < 2) Fail("expected: at SECONDS synth ..., or: at SECONDS INSTRUMENT ...");
        const double start = ReadNumber(words[0], "a start in seconds", 0, kMaxSoundSeconds);
        // An instrument of three layers adds three voices, all with the same start.
        for (Kit::Layer& layer : Expand(words.subspan(1)))
            m_Recipe.voices.push_back({start, ChainOf(std::move(layer))});
    }

    // Instruments from the kit are already in the map, so a recipe cannot give one of their names
    // a new meaning.
    void ReadInstrument(Words words) {
        if (words.size() < 2 || words[1] != "synth") Fail("expected: instrument NAME synth ...");
        const auto [instrument, isNew] = m_Kit.instruments.try_emplace(words[0]);
        if (!isNew) Fail(fmt::format("the instrument '{}' is given twice", words[0]));
        m_LastInstrument = &instrument->second;
        // The words from synth on form the first layer, in the same shape as a layer line's.
        ReadLayer(words.subspan(1));
    }

    // Adds to the instrument last given in this text, even with other lines between them. One from
    // the kit cannot be extended, as the pointer is null until this text has an instrument. Voices
    // above this line hold copies and do not get the new layer.
    void ReadLayer(Words words) {
        if (!m_LastInstrument || words.empty() || words[0] != "synth")
            Fail("expected: layer synth ..., below an instrument");
        m_LastInstrument->emplace_back(words.begin(), words.end());
    }

    void ReadMix(Words words) {
        if (m_Recipe.mix) Fail("mix is given twice");
        if (words.empty() || std::ranges::count(kMixEffects, words[0]) == 0) {
            Fail(fmt::format("mix begins with one of: {}", fmt::join(kMixEffects, ", ")));
        }
        m_Recipe.mix = ChainOf({words.begin(), words.end()});
    }

    void ReadPeak(Words words) {
        if (words.size() != 1) Fail("expected: peak DECIBELS");
        // A later peak line replaces an earlier one, unlike mix, which may stand once.
        m_Recipe.peak = ReadNumber(words[0], "a level in decibels", kLowestPeak, 0);
    }

    double ReadNumber(const std::string& word, std::string_view what, double min, double max) const {
        const std::optional<double> number = Engine::ParseNumber<double>(word);
        // Both limits are allowed. A NaN would fail the comparisons and be refused as well.
        if (number && *number >= min && *number <= max) return *number;
        Fail(fmt::format("expected {} from {} to {}, found '{}'", what, min, max, word));
    }

    /// An instrument takes as many words as its highest $N. Those that are left over are further effects.
    std::vector<Kit::Layer> Expand(Words words) const {
        // A plain synth chain is taken as it stands, without a search for $N.
        if (words[0] == "synth") return {Kit::Layer(words.begin(), words.end())};
        const auto instrument = m_Kit.instruments.find(words[0]);
        if (instrument == m_Kit.instruments.end()) {
            Fail(fmt::format("'{}' is neither synth nor an instrument given above or in the kit", words[0]));
        }

        // A copy, because filling it in writes over each $N, and the next voice needs them again.
        std::vector<Kit::Layer> layers = instrument->second;
        size_t taken = 0;
        // The highest $N of the layers together decides, so that they agree on where the further
        // effects begin. With $1 in one layer and $2 in another, "bell 440 660 reverb" takes two
        // values and adds reverb to both layers.
        for (Kit::Layer& layer : layers) taken = std::max(taken, FillIn(layer, words));
        // The 1 steps over the name. FillIn refuses an $N without a value, so this cannot go past
        // the end.
        const Words further = words.subspan(1 + taken);
        for (Kit::Layer& layer : layers) layer.insert(layer.end(), further.begin(), further.end());
        return layers;
    }

    /// `words` are the instrument's name and its values. Gives the highest $N.
    size_t FillIn(Kit::Layer& layer, Words words) const {
        size_t taken = 0;
        for (std::string& word : layer) {
            for (size_t at = word.find('$'); at != std::string::npos; at = word.find('$', at)) {
                // For a $ at the end of the word this reads the string's closing null, which the
                // check below refuses.
                const char digit = word[at + 1];
                if (digit < '1' || digit > '9') Fail(fmt::format("'{}': the values are $1 to $9", word));
                // Only one digit counts: $12 is $1 followed by a 2, so the value 44 makes it 442.
                // The name is words[0], which makes $1 words[1].
                const size_t index = digit - '0';
                if (index >= words.size()) Fail(fmt::format("{} needs a value for ${}", words[0], index));
                word.replace(at, 2, words[index]);
                // Goes on behind the inserted value. A $ inside it stays as it is, and a value of
                // $1 cannot keep the loop running for ever.
                at += words[index].size();
                // The number counts, not how many are used: a layer with $3 alone still takes
                // three words.
                taken = std::max(taken, index);
            }
        }
        return taken;
    }

    // Has to run after the values are filled in, since a forbidden word may come from a value or
    // arise where one joins the text around it. The chain gets the line being read, so a played
    // instrument's faults point to its at line.
    Recipe::Chain ChainOf(std::vector<std::string> words) const {
        for (const std::string& word : words) {
            // Compared as sox will see it: it ignores case, and a null character ends the word.
            const auto isWord = [&word](const char* forbidden) { return strcasecmp(word.c_str(), forbidden) == 0; };
            if (std::ranges::any_of(kForbidden, isWord)) Fail(fmt::format("a recipe cannot use '{}'", word));
        }
        return {std::move(words), m_Line};
    }

    Recipe m_Recipe;
    Kit m_Kit;
    // Points into m_Kit.instruments. A map leaves its elements where they are when others are
    // added, so it stays valid.
    std::vector<Kit::Layer>* m_LastInstrument = nullptr;
    std::optional<int> m_FirstSoundLine;
    int m_Line = 0;
};

}  // namespace

Kit Kit::Parse(std::string_view text, const std::filesystem::path& file) {
    return Parser(text, file, {}).TakeKit();
}

// The kit is this call's own, so the recipe's instruments do not reach the caller's.
Recipe Recipe::Parse(std::string_view text, const std::filesystem::path& file, Kit kit) {
    return Parser(text, file, std::move(kit)).TakeRecipe();
}

}  // namespace AssetBuild
