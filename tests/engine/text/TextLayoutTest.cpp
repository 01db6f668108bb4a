/*
 * Turns rich text into symbols with ParseRichText and places them with TextLayout, using a font
 * whose even sizes make results countable by hand. Spell writes parsed symbols back as short
 * strings, and Lines shows where the layout broke them, so the expectations read as text. The last
 * test feeds random pieces of tags and broken bytes through both steps.
 */
#include <cmath>
#include <random>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

/// At the size of `kFormat`, every character is 10 wide, every line 20 high and every capital 10.
struct EvenFont : IFontMetrics {
    float Advance(char32_t, char32_t) override { return 1; }
    float CapHeight() const override { return 1; }
};
const TextFormat kFormat{.fontSize = 10, .lineSpacing = 2};

std::vector<Symbol> Parse(std::string_view text) {
    std::vector<Symbol> symbols;
    ParseRichText(text, kFormat.fontSize, symbols);
    return symbols;
}

std::string Spell(const Symbol& symbol) {
    std::string text = symbol.code < 0x80 ? std::string(1, static_cast<char>(symbol.code))
                                          : fmt::format("[{:X}]", static_cast<unsigned>(symbol.code));
    if (!symbol.sprite.empty()) text = fmt::format("[{}]", symbol.sprite);
    if (symbol.style.isUnderlined) text += '_';
    if (symbol.style.scale != 1) text += fmt::format("*{}", symbol.style.scale);
    if (symbol.style.alignment) text += fmt::format("@{}", *symbol.style.alignment);
    return text;
}

std::string Spell(std::string_view text) {
    std::string spelled;
    for (const Symbol& symbol : Parse(text)) spelled += Spell(symbol);
    return spelled;
}

std::vector<PlacedSymbol> Place(std::string_view text, Vec2 box, const TextFormat& format = kFormat) {
    EvenFont font;
    TextLayout layout;
    layout.Arrange(Parse(text), font, format, box);
    return {layout.Placed().begin(), layout.Placed().end()};
}

/// The plain text as it is laid out, with a bar before each new line.
std::string Lines(std::string_view text, float width) {
    const std::vector<PlacedSymbol> placed = Place(text, {width, 0});
    std::string lines;
    for (size_t i = 0; i < placed.size(); ++i) {
        // A new height means a new line. Line feeds and blanks swallowed at a break have no
        // advance and are left out. Taking text[i] needs one symbol per byte, so this works for
        // plain ASCII without tags.
        if (i > 0 && placed[i].origin.y != placed[i - 1].origin.y) lines += '|';
        if (placed[i].advance > 0) lines += text[i];
    }
    return lines;
}

TEST(RichTextTest, TagsStyleWhatFollowsThem) {
    EXPECT_EQ(Spell("a<u>b</u>c"), "ab_c");
    // A size of 40 on the font size of 10 is a scale of 4. The closing tag goes back to scale 1,
    // not to the 150% before it.
    EXPECT_EQ(Spell("<size=150%>a<size=40>b</size>c"), "a*1.5b*4c");
    EXPECT_EQ(Spell(R"(<align="center">a<align=right>b</align>c)"), "a@0.5b@1c");
    EXPECT_EQ(Spell(R"(<sprite name=GOLD>5<u><sprite name="TIMER">)"), "[GOLD]5[TIMER]_");
    EXPECT_EQ(Spell("<<u>>"), "<>_");
}

TEST(RichTextTest, WhatIsNoSoundTagStandsForItself) {
    for (const char* text :
         {"<", "<>", "<u", "<sprite name=GO", "<blink>", "a < b > c", "<size=>", "<size=%>", "<size=nan>",
          "<size=inf%>", "<size=1e99>", "<size=99999>", "<size=-5>", "<size=0>", "<size=4x>", "<align=up>",
          "<sprite name=>", "<sprite name=\">", "<sprite name=../ui/x>"}) {
        EXPECT_EQ(Spell(text), text);
    }
}

TEST(RichTextTest, EachByteOfBrokenUtf8IsOneReplacementCharacter) {
    EXPECT_EQ(Spell("\u00E9\u20AC\U0001F600"), "[E9][20AC][1F600]");
    // The sequence cut short by z gives a replacement for both of its bytes, and the C3 at the end
    // gives one more.
    EXPECT_EQ(Spell("\xE2\x82z\xC3"), "[FFFD][FFFD]z[FFFD]");
    // A zero byte is no sprite.
    EXPECT_EQ(Spell(std::string_view("<u>a\0", 5)), "a_[FFFD]_");
    // A lone continuation byte, a byte UTF-8 does not use, an overlong slash, a surrogate and a
    // number past U+10FFFF.
    for (const std::string_view bytes : {"\x80", "\xFF", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(CountCharacters(bytes), std::ssize(bytes));
    }
}

TEST(TextLayoutTest, BreaksAtBlanksAndLineFeedsAndInsideAWordOnlyIfItMust) {
    // Seven characters of 10 fill 70 exactly, which still fits; at 69 the second word moves down.
    EXPECT_EQ(Lines("one two three", 70), "one two|three");
    EXPECT_EQ(Lines("one two three", 69), "one|two|three");
    EXPECT_EQ(Lines("one    two", 40), "one|two");
    EXPECT_EQ(Lines("a  b\n\n  c", 100), "a  b||  c");
    EXPECT_EQ(Lines("a espresso", 50), "a|espre|sso");
    // The indent and the word need 50. Breaking at the indent would leave a blank line, so the
    // word is split instead.
    EXPECT_EQ(Lines("ab\n  cde", 40), "ab|  cd|e");
    EXPECT_EQ(Lines("abc", -5), "a|b|c");
}

TEST(TextLayoutTest, AlignsEachLineAndTheWholeBlock) {
    TextFormat format = kFormat;
    format.alignment = {1, 0.5F};
    const auto placed = Place("abc de\n<align=center><size=200%>f", {40, 100}, format);
    // Lines of 20, 20 and 40 use 80 of the 100, so centring starts them at -10. The first ends at
    // -30, and its capitals of 10 sit 5 above that, at -25. "abc" is 30 wide, so right alignment
    // puts it at 10.
    EXPECT_EQ(placed[0].origin, Vec2(10, -25));
    EXPECT_EQ(placed[4].origin, Vec2(20, -45));
    EXPECT_EQ(placed[7].origin, Vec2(10, -80));
}

TEST(TextLayoutTest, ShrinksNoFurtherThanItMustOrMay) {
    TextFormat format = kFormat;
    format.minFontSize = 4;
    const auto sizeIn = [&format](Vec2 box) { return Place("espresso cup", box, format)[0].fontSize; };
    const auto justBelow = [](float size) { return testing::AllOf(testing::Le(size), testing::Gt(size - 0.1F)); };
    EXPECT_EQ(sizeIn({80, 40}), 10);
    // The longest word has 8 characters, so 60 / 8 = 7.5. A height of 12 holds one line of twice
    // the size, hence 6. Without wrapping, 12 characters share 60, hence 5.
    EXPECT_THAT(sizeIn({60, 500}), justBelow(7.5F));
    EXPECT_THAT(sizeIn({500, 12}), justBelow(6));
    EXPECT_EQ(sizeIn({5, 5}), 4);
    format.wraps = false;
    EXPECT_THAT(sizeIn({60, 500}), justBelow(5));
}

TEST(TextLayoutTest, AnyJumbleGetsAFinitePlaceForEachSymbol) {
    const std::vector<std::string_view> parts{"<",
                                              ">",
                                              "size=",
                                              "sprite name=",
                                              "align=",
                                              "u",
                                              "/",
                                              "\"",
                                              "%",
                                              "9",
                                              "e",
                                              "nan",
                                              "left",
                                              " ",
                                              "\n",
                                              "\r",
                                              "\xE2",
                                              "\x82",
                                              std::string_view("\0", 1)};
    // A fixed seed gives the same jumbles on each run.
    std::mt19937 random(1);
    for (int round = 0; round < 20'000; ++round) {
        std::string text;
        for (size_t count = random() % 24; count > 0; --count) text += parts[random() % parts.size()];
        const auto placed = Place(text, {random() % 60, 30}, {.fontSize = 10, .minFontSize = 5});
        // Tags leave no symbol behind, so the count is compared with the parsed text, not with its
        // length.
        ASSERT_EQ(placed.size(), Parse(text).size()) << text;
        for (const PlacedSymbol& each : placed) ASSERT_TRUE(std::isfinite(each.origin.x + each.origin.y)) << text;
    }
}

}  // namespace
}  // namespace Engine
