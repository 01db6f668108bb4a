/*
 * Breaks symbols into lines greedily and gives each one a place in the box. LineFrom finds a
 * single line, and both measuring and arranging call it again from that line's end until the
 * symbols run out. Arrange settles the font size first, then places the lines downwards, and
 * shifts the whole block for its vertical alignment last, because its height is known only then.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

namespace Engine {
namespace {

/// A box that was sized to a text must hold it, whatever rounding has done since.
constexpr float kFitTolerance = 0.01F;
constexpr int kShrinkSteps = 7;

struct Line {
    /// The symbols from `inkEnd` up to `end` are the break: a line feed, or the blanks before a wrapped word.
    size_t inkEnd = 0;
    // Where the next line begins. It lies beyond the line's first symbol, or the loops that call
    // LineFrom would never end.
    size_t end = 0;
    float width = 0;
    bool splitsWord = false;
};

struct Block {
    Vec2 size{0};
    bool splitsWord = false;
};

/// A text at one font size and one width.
struct LineBreaker {
    std::span<const Symbol> symbols;
    IFontMetrics& font;
    const TextFormat& format;
    float fontSize;
    float width;

    float SizeAt(size_t index) const { return fontSize * symbols[index].style.scale; }

    float AdvanceAt(size_t index) const {
        if (!symbols[index].sprite.empty()) return kInlineSpriteSize * SizeAt(index);
        const char32_t next = index + 1 < symbols.size() ? symbols[index + 1].code : 0;
        return font.Advance(symbols[index].code, next) * SizeAt(index);
    }

    /// Takes at least one symbol, however narrow the box.
    Line LineFrom(size_t begin) const {
        Line atLastBlank;
        float x = 0;
        for (size_t i = begin; i < symbols.size(); ++i) {
            const char32_t code = symbols[i].code;
            if (code == '\n') return {i, i + 1, x};

            const float advance = AdvanceAt(i);
            if (code == ' ') {
                // The first blank after other symbols records a break, and further blanks only
                // move its end. With symbols 10 wide and a width of 35, "ab cd" overflows at c and
                // yields inkEnd 2, end 3 and width 20. Blanks that open a line offer no break.
                if (i > begin && symbols[i - 1].code != ' ') atLastBlank = {i, i, x};
                if (atLastBlank.end == i && i > begin) ++atLastBlank.end;
            } else if (format.wraps && i > begin && x + advance > width + kFitTolerance) {
                return atLastBlank.end > begin ? atLastBlank : Line{i, i, x, true};
            }
            x += advance;
        }
        return {symbols.size(), symbols.size(), x};
    }

    float LargestSize(size_t begin, const Line& line) const {
        // A line that holds nothing but a line feed takes its height from that line feed.
        float largest = SizeAt(begin);
        for (size_t i = begin; i < line.inkEnd; ++i) largest = std::max(largest, SizeAt(i));
        return largest;
    }

    Block Measure() const {
        Block block;
        for (size_t begin = 0; begin < symbols.size();) {
            const Line line = LineFrom(begin);
            block.size.x = std::max(block.size.x, line.width);
            block.size.y += LargestSize(begin, line) * format.lineSpacing;
            block.splitsWord |= line.splitsWord;
            begin = line.end;
        }
        return block;
    }

    bool Fits(float height) const {
        const Block block = Measure();
        return !block.splitsWord && block.size.x <= width + kFitTolerance && block.size.y <= height + kFitTolerance;
    }

    // Halves the range between a size to settle for and one that is too large. From 32 with a
    // minimum of 16 it tries 24, then 28 or 20, and stops with 0.125 between the two. The minimum
    // is used even if the text overflows at it.
    void ShrinkToFit(float height) {
        if (!(format.minFontSize > 0 && format.minFontSize < fontSize) || Fits(height)) return;
        float chosen = format.minFontSize;
        float tooLarge = fontSize;
        for (int step = 0; step < kShrinkSteps; ++step) {
            fontSize = (chosen + tooLarge) / 2;
            (Fits(height) ? chosen : tooLarge) = fontSize;
        }
        fontSize = chosen;
    }
};

}  // namespace

Vec2 TextLayout::Measure(std::span<const Symbol> symbols, IFontMetrics& font, const TextFormat& format, float width) {
    return LineBreaker{symbols, font, format, format.fontSize, width}.Measure().size;
}

void TextLayout::Arrange(std::span<const Symbol> symbols, IFontMetrics& font, const TextFormat& format, Vec2 box) {
    LineBreaker breaker{symbols, font, format, format.fontSize, box.x};
    breaker.ShrinkToFit(box.y);

    m_Placed.clear();
    float depth = 0;
    for (size_t begin = 0; begin < symbols.size();) {
        const Line line = breaker.LineFrom(begin);
        const float size = breaker.LargestSize(begin, line);
        Vec2 pen((box.x - line.width) * symbols[begin].style.alignment.value_or(format.alignment.x),
                 -depth - size * (format.lineSpacing + font.CapHeight()) / 2);
        for (size_t i = begin; i < line.end; ++i) {
            // The symbols of the break are placed too, so that indices in m_Placed match those in
            // the symbols.
            m_Placed.push_back({pen, breaker.SizeAt(i), i < line.inkEnd ? breaker.AdvanceAt(i) : 0});
            pen.x += m_Placed.back().advance;
        }
        depth += size * format.lineSpacing;
        begin = line.end;
    }
    for (PlacedSymbol& placed : m_Placed) placed.origin.y -= (box.y - depth) * format.alignment.y;
}

}  // namespace Engine
