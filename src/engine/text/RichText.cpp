/*
 * Turns a label's bytes into a flat list of symbols, each with its own copy of the style in force
 * where it stands. `ParseRichText` eats the text from the front: a tag changes the running style
 * or adds a sprite, and anything else goes through `AddCharacter`. Sprite names are views into the
 * text, so the text has to outlive the symbols.
 */
#include "engine/text/RichText.h"

#include <algorithm>

#include "engine/core/Parse.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

/// Bounds the search for a tag's end, so that a text full of '<' takes no longer than any other.
constexpr size_t kMaxTagLength = 64;
constexpr float kMaxScale = 20;
constexpr float kPercent = 100;

/// What follows `key` in a tag, without its quotation marks.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view key) {
    if (!tag.starts_with(key)) return std::nullopt;
    const std::string_view value = tag.substr(key.size());
    // The length check keeps a lone quotation mark from counting as both the opening and the
    // closing one.
    const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

bool IsSpriteName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

std::optional<float> ParseScale(std::string_view value, float fontSize) {
    const bool isPercentage = value.ends_with('%');
    if (isPercentage) value.remove_suffix(1);
    // "50%" gives 0.5, and so does "18" at a font size of 36. What is not a number becomes 0 and
    // is refused with the other sizes that are not above 0.
    const float scale = ParseNumber<float>(value).value_or(0) / (isPercentage ? kPercent : fontSize);
    return scale > 0 && scale <= kMaxScale ? std::optional(scale) : std::nullopt;
}

std::optional<float> ParseAlignment(std::string_view value) {
    if (value == "left") return 0.0F;
    if (value == "center") return 0.5F;
    if (value == "right") return 1.0F;
    return std::nullopt;
}

/// Acts on what stands between the brackets, and says whether it is a tag.
bool ApplyTag(std::string_view tag, float fontSize, SymbolStyle& style, std::vector<Symbol>& symbols) {
    if (tag == "u" || tag == "/u") {
        style.isUnderlined = tag == "u";
    } else if (tag == "/size") {
        // Tags do not nest: this goes back to the label's own size, not to that of an outer size
        // tag.
        style.scale = 1;
    } else if (tag == "/align") {
        style.alignment.reset();
    } else if (const auto size = ValueOf(tag, "size=")) {
        const std::optional<float> scale = ParseScale(*size, fontSize);
        // A refused value leaves the style untouched and makes the caller show the tag as text.
        if (!scale) return false;
        style.scale = *scale;
    } else if (const auto side = ValueOf(tag, "align=")) {
        const std::optional<float> alignment = ParseAlignment(*side);
        if (!alignment) return false;
        style.alignment = alignment;
    } else if (const auto name = ValueOf(tag, "sprite name="); name && IsSpriteName(*name)) {
        symbols.push_back({.sprite = *name, .style = style});
    } else {
        return false;
    }
    return true;
}

void AddCharacter(std::string_view& text, const SymbolStyle& style, std::vector<Symbol>& symbols) {
    char32_t code = TakeCharacter(text);
    // Dropped without a symbol, so that a line ending of "\r\n" counts as one character.
    if (code == '\r') return;
    if (code == '\t') code = U' ';
    // Code 0 marks a sprite, so a zero byte would be taken for a sprite without a name.
    if (code == 0) code = kReplacementCharacter;
    symbols.push_back({.code = code, .style = style});
}

}  // namespace

void ParseRichText(std::string_view text, float fontSize, std::vector<Symbol>& symbols) {
    symbols.clear();
    SymbolStyle style;
    while (!text.empty()) {
        // For "<u>b" `end` is 2, the tag is "u" and three bytes are removed. When a tag is
        // refused, only its '<' is taken as a character and the search resumes right behind it, so
        // "<<u>x" shows a '<' and then an underlined x.
        const size_t end = text.front() == '<' ? text.substr(0, kMaxTagLength).find('>') : std::string_view::npos;
        if (end != std::string_view::npos && ApplyTag(text.substr(1, end - 1), fontSize, style, symbols)) {
            text.remove_prefix(end + 1);
        } else {
            AddCharacter(text, style, symbols);
        }
    }
}

void ParsePlainText(std::string_view text, std::vector<Symbol>& symbols) {
    symbols.clear();
    while (!text.empty()) AddCharacter(text, {}, symbols);
}

}  // namespace Engine
