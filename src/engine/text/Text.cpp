/*
 * Keeps a label's text and style, and derives from them in turn the symbols, their layout and a
 * mesh. Each stage is remade only when it is asked for and out of date: `Symbols` parses,
 * `Characters` arranges for the current size, and `Draw` builds the mesh for the current
 * rectangle. `Invalidate` discards all three, so a change to anything they are made from has to go
 * through it.
 */
#include "engine/text/Text.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/content/TypeInfo.h"
#include "engine/text/Font.h"

namespace Engine {

void Text::Describe(TypeInfo<Text>& type) {
    type.Extends<Graphic>();
    type.Field("text", &Text::m_Text);
    type.Field("font", &Text::m_Font);
    type.Field("fontSize", &Text::m_FontSize);
    type.Field("minFontSize", &Text::m_MinFontSize);
    type.Field("lineSpacing", &Text::m_LineSpacing);
    type.Field("alignment", &Text::m_Alignment);
    type.Field("wrap", &Text::m_Wrap);
    type.Field("richText", &Text::m_RichText);
    type.Field("outlineColor", &Text::m_OutlineColor);
    type.Field("outlineWidth", &Text::m_OutlineWidth);
    type.Operation("SetText", &Text::SetBoundText);
    type.Operation("SetOutlineColor", &Text::SetOutlineColor);
}

void Text::OnValidate() {
    // Stated as what must hold and then negated, so that a NaN in either size is refused as well.
    if (!(m_FontSize > 0 && m_MinFontSize <= m_FontSize)) {
        throw std::invalid_argument("fontSize must be above 0 and no less than minFontSize");
    }
    if (m_LineSpacing <= 0) throw std::invalid_argument("lineSpacing must be above 0");
    if (!(m_OutlineWidth >= 0 && m_OutlineWidth <= Font::kMaxGrowth)) {
        throw std::invalid_argument(fmt::format("outlineWidth is a share of fontSize, from 0 to {}", Font::kMaxGrowth));
    }
}

void Text::SetText(std::string_view text) {
    if (m_Text == text) return;
    m_Text = text;
    Invalidate();
}

std::span<const PlacedSymbol> Text::Characters() const {
    const Vec2 size = GetTransform().Size();
    // An empty `m_ArrangedSize` differs from every size, so this also runs after `Invalidate`.
    if (m_ArrangedSize != size) {
        m_Layout.Arrange(Symbols(), GetFont(), Format(), size);
        m_ArrangedSize = size;
    }
    return m_Layout.Placed();
}

float Text::PreferredWidth() const {
    return TextLayout::Measure(Symbols(), GetFont(), Format(), TextLayout::kUnbounded).x;
}

float Text::PreferredHeight() const {
    return TextLayout::Measure(Symbols(), GetFont(), Format(), GetTransform().Size().x).y;
}

void Text::Draw(DrawList& list, const Color& color) {
    const Rect& rect = GetTransform().GetRect();
    // A label that has only moved gets a new mesh but keeps its layout, which depends on the size
    // alone.
    if (m_MeshRect != rect) {
        m_Mesh.Build(Symbols(), Characters(), GetFont(), rect.PointAt({0, 1}));
        m_MeshRect = rect;
    }
    // The outline's layers pile up and show through a fading fill, so it has to fade sooner.
    const Color outline = m_OutlineColor * Color{1, 1, 1, color.a * color.a};
    // Colours, outline width and the visible count are handed over at each draw and are not part
    // of the mesh, so their setters need no `Invalidate`.
    m_Mesh.Draw(list, {color, outline, m_OutlineWidth, m_MaxVisibleCharacters});
}

void Text::Invalidate() {
    m_IsParsed = false;
    m_ArrangedSize.reset();
    m_MeshRect.reset();
    if (IsActiveAndEnabled()) MarkLayoutDirty();
}

Font& Text::GetFont() const {
    return m_Font ? *m_Font : Font::Default();
}

TextFormat Text::Format() const {
    return {m_FontSize, m_MinFontSize, m_LineSpacing, LeadingShare(m_Alignment), m_Wrap};
}

std::span<const Symbol> Text::Symbols() const {
    if (!m_IsParsed) {
        // Sizes in pixels are divided by `m_FontSize` here, so a new font size calls for a new
        // parse and not just a new layout.
        m_RichText ? ParseRichText(m_Text, m_FontSize, m_Symbols) : ParsePlainText(m_Text, m_Symbols);
        m_IsParsed = true;
    }
    return m_Symbols;
}

}  // namespace Engine
