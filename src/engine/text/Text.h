#pragma once

#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/Alignment.h"
#include "engine/layout/ILayoutElement.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Font;

/// A label: rich text in its node's rectangle. The pointer passes through it unless it is made a raycast target.
/// It does its work when it is next measured or drawn, and allocates only to hold a longer text than it has had.
class Text : public Graphic, public ILayoutElement {
public:
    static constexpr int kAllCharacters = std::numeric_limits<int>::max();

    static void Describe(TypeInfo<Text>& type);

    Text() { SetRaycastTarget(false); }

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string_view text);

    /// Tags do not count, but for a sprite, which is one character.
    int CharacterCount() const { return static_cast<int>(Symbols().size()); }
    /// Hides the characters after these, while all keep the places they have in the whole text.
    int MaxVisibleCharacters() const { return m_MaxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count) { m_MaxVisibleCharacters = count; }

    float FontSize() const { return m_FontSize; }
    void SetFontSize(float size) { ChangeStyle(m_FontSize, size); }
    Alignment GetAlignment() const { return m_Alignment; }
    void SetAlignment(Alignment alignment) { ChangeStyle(m_Alignment, alignment); }
    void SetWrap(bool wrap) { ChangeStyle(m_Wrap, wrap); }
    /// While off, tags are shown as they are written.
    void SetRichText(bool isRich) { ChangeStyle(m_RichText, isRich); }

    /// A clear one means no outline. It fades with the text.
    const Color& OutlineColor() const { return m_OutlineColor; }
    void SetOutlineColor(const Color& color) { m_OutlineColor = color; }

    /// Where each character stands, from the top-left corner of the rectangle. Good until the label next changes.
    std::span<const PlacedSymbol> Characters() const;

    /// With no line wrapped.
    float PreferredWidth() const override;
    /// At the width that it has now.
    float PreferredHeight() const override;

    void Draw(DrawList& list, const Color& color) override;
    void OnValidate() override;

private:
    template <class T>
    void ChangeStyle(T& setting, T value) {
        if (setting == value) return;
        setting = value;
        Invalidate();
    }

    void SetBoundText(const std::string& text) { SetText(text); }
    void Invalidate();
    Font& GetFont() const;
    TextFormat Format() const;
    std::span<const Symbol> Symbols() const;

    std::string m_Text;
    /// None means the default.
    Ref<Font> m_Font;
    float m_FontSize = TextFormat().fontSize;
    float m_MinFontSize = 0;
    float m_LineSpacing = TextFormat().lineSpacing;
    Alignment m_Alignment = Alignment::Center;
    bool m_Wrap = true;
    bool m_RichText = true;
    Color m_OutlineColor = Color::Clear();
    float m_OutlineWidth = 0.12F;
    int m_MaxVisibleCharacters = kAllCharacters;

    /// Each of the three is made from the one before, and remembers what it was made for.
    mutable std::vector<Symbol> m_Symbols;
    mutable bool m_IsParsed = false;
    mutable TextLayout m_Layout;
    mutable std::optional<Vec2> m_ArrangedSize;
    TextMesh m_Mesh;
    std::optional<Rect> m_MeshRect;
};

}  // namespace Engine
