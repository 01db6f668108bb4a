// Feeds the rich-text parser whatever bytes libFuzzer makes, at a font size that the first of them chooses, and checks
// what every label relies on: a sprite's name points into the text, and sizes and alignments stay in their ranges.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/text/RichText.h"

namespace {

/// Labels are drawn from a few pixels up to a few hundred.
constexpr float kLargestFontSize = 256;
constexpr float kLargestScale = 20;

void Require(bool condition) {
    if (!condition) std::abort();
}

void CheckSymbols(std::string_view text, const std::vector<Engine::Symbol>& symbols) {
    for (const Engine::Symbol& symbol : symbols) {
        if (symbol.code == 0) {
            Require(!symbol.sprite.empty());
            Require(symbol.sprite.data() >= text.data() &&
                    symbol.sprite.data() + symbol.sprite.size() <= text.data() + text.size());
        }
        Require(std::isfinite(symbol.style.scale) && symbol.style.scale > 0 && symbol.style.scale <= kLargestScale);
        if (symbol.style.alignment) Require(*symbol.style.alignment >= 0 && *symbol.style.alignment <= 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const float fontSize = 1 + static_cast<float>(data[0]) / UINT8_MAX * (kLargestFontSize - 1);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    std::vector<Engine::Symbol> symbols;
    Engine::ParseRichText(text, fontSize, symbols);
    CheckSymbols(text, symbols);
    const size_t richCount = symbols.size();

    // Tags only ever take characters away.
    Engine::ParsePlainText(text, symbols);
    CheckSymbols(text, symbols);
    Require(richCount <= symbols.size());
    return 0;
}
