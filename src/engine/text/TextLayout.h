#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/RichText.h"

namespace Engine {

/// What breaking lines needs to know of a font. Lengths are in ems: multiples of the font size.
class IFontMetrics {
public:
    virtual ~IFontMetrics() = default;

    /// From the origin of a character to that of the one after it. `next` is 0 where no character follows.
    virtual float Advance(char32_t code, char32_t next) = 0;
    virtual float CapHeight() const = 0;
};

/// The side of the square that an inline sprite takes up, in ems.
inline constexpr float kInlineSpriteSize = 1.2F;

struct TextFormat {
    float fontSize = 32;
    /// If above 0, the text shrinks as far as this to fit its box with no word broken.
    float minFontSize = 0;
    /// The height of a line, as a multiple of its largest font size. Capitals sit in the middle of it.
    float lineSpacing = 1.15F;
    /// The shares of the box's free room that lie to the left of the text and above it.
    Vec2 alignment{0};
    bool wraps = true;
};

/// Where a symbol stands.
struct PlacedSymbol {
    /// On the baseline, from the box's top-left corner, with y upwards.
    Vec2 origin;
    float fontSize = 0;
    /// 0 for a line feed, and for the blanks at which a line was wrapped.
    float advance = 0;
};

/// Breaks symbols into lines and aligns them in a box. It keeps its memory from one text to the next.
class TextLayout {
public:
    static constexpr float kUnbounded = std::numeric_limits<float>::max();

    /// The room that the text takes at its full size, given this much width.
    static Vec2 Measure(std::span<const Symbol> symbols, IFontMetrics& font, const TextFormat& format, float width);

    /// What does not fit overflows, on the sides that the alignment leaves free.
    void Arrange(std::span<const Symbol> symbols, IFontMetrics& font, const TextFormat& format, Vec2 box);

    /// One for each symbol.
    std::span<const PlacedSymbol> Placed() const { return m_Placed; }

private:
    std::vector<PlacedSymbol> m_Placed;
};

}  // namespace Engine
