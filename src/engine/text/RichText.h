#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

/// What the tags before a symbol have made of its look.
struct SymbolStyle {
    /// As a multiple of the label's font size.
    float scale = 1;
    /// The share of a line's free width that lies to its left, where it is not the label's own.
    std::optional<float> alignment;
    bool isUnderlined = false;
};

/// A character or an inline sprite.
struct Symbol {
    /// 0 for a sprite.
    char32_t code = 0;
    /// Letters, digits, hyphens and underscores only. It points into the parsed text.
    std::string_view sprite;
    SymbolStyle style;
};

/// Replaces `symbols` with those of `text`, which may be any bytes. Whatever is not a whole, known and sound tag
/// stands for itself. `fontSize` is what a size in pixels is measured against.
void ParseRichText(std::string_view text, float fontSize, std::vector<Symbol>& symbols);

/// The same without regard to tags.
void ParsePlainText(std::string_view text, std::vector<Symbol>& symbols);

}  // namespace Engine
