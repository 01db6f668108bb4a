/*
 * Turns placed symbols into quads once, then draws those quads with whatever paint each call
 * brings. Build sorts them into ink, which is glyphs and underlines that take the paint's colours,
 * and sprites, which keep their own. Both lists stay in symbol order, and drawing relies on that
 * to stop at the first quad past the symbol count.
 */
#include "engine/text/TextMesh.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

// All in ems.
/// Even the bold face is a little thin beside the art.
constexpr float kFillGrowth = 0.015F;
constexpr float kOutlineDrop = 0.07F;
constexpr float kSpriteMargin = 0.04F;
constexpr float kUnderlineBottom = -0.19F;
constexpr float kUnderlineThickness = 0.06F;

/// Remembers what each name stands for, so that a label which changes in every frame goes to no file.
class InlineSprites {
public:
    // A sprite that was not found is remembered as well, so its warning is logged once for each
    // spelling of the name. Only the letters A to Z are made small for the path.
    Ref<Sprite> Find(std::string_view name) {
        if (const auto known = m_ByName.find(name); known != m_ByName.end()) return known->second;
        std::string path = "icons/";
        for (const char c : name) path += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        const Ref<Sprite> sprite = Resources::Load<Sprite>(path);
        if (!sprite) Log::Warning("A text shows the sprite {}, which does not exist", path);
        return m_ByName.emplace(name, sprite).first->second;
    }

private:
    std::map<std::string, Ref<Sprite>, std::less<>> m_ByName;
};

/// In ems from the symbol's origin: as large as fits its square, and level with the capitals.
Rect AreaOf(const Sprite& sprite, const Font& font) {
    // The longer side becomes 1.12 ems, which is 1.2 less a margin at both ends. A sprite of 200
    // by 100 thus measures 1.12 by 0.56 ems.
    const Vec2 size =
        sprite.Size() * ((kInlineSpriteSize - 2 * kSpriteMargin) / std::max(sprite.Size().x, sprite.Size().y));
    return {(kInlineSpriteSize - size.x) / 2, (font.CapHeight() - size.y) / 2, size.x, size.y};
}

}  // namespace

// Needs a place for each symbol, as TextLayout::Arrange leaves them.
void TextMesh::Build(std::span<const Symbol> symbols, std::span<const PlacedSymbol> placed, Font& font, Vec2 topLeft) {
    m_Ink.clear();
    m_Sprites.clear();
    for (int i = 0; i < std::ssize(symbols); ++i) {
        const Symbol& symbol = symbols[i];
        const PlacedSymbol& place = placed[i];
        // Scales a rectangle in ems by the symbol's own font size and moves it to the symbol's
        // origin.
        const auto quadOf = [&](const Rect& ems, const Rect& uv, Ref<Texture> texture) {
            const Vec2 origin = topLeft + place.origin;
            const Rect area = Rect::Between(origin + ems.Min() * place.fontSize, origin + ems.Max() * place.fontSize);
            return Quad{area, uv, texture, place.fontSize, i};
        };
        if (symbol.code == '\n' || !(place.fontSize > 0)) continue;

        const bool isSprite = !symbol.sprite.empty();
        // A sprite that does not exist falls through to the glyph of the replacement character, so
        // the gap shows in the text.
        if (const Ref<Sprite> sprite = isSprite ? Runtime::Get<InlineSprites>().Find(symbol.sprite) : nullptr) {
            m_Sprites.push_back(quadOf(AreaOf(*sprite, font), sprite->Uv(), sprite->GetTexture()));
        } else if (const GlyphImage& glyph = font.ImageOf(isSprite ? kReplacementCharacter : symbol.code);
                   glyph.texture) {
            m_Ink.push_back(quadOf(glyph.area, glyph.uv, glyph.texture));
        }
        if (symbol.style.isUnderlined && place.advance > 0) {
            // The advance is already scaled, and quadOf scales again, hence the division: an
            // advance of 20 at size 40 is passed as 0.5 ems.
            m_Ink.push_back(quadOf({0, kUnderlineBottom, place.advance / place.fontSize, kUnderlineThickness}, {}, {}));
        }
    }
}

// The outline of the whole text goes down before any fill, so that no symbol's outline covers its
// neighbour's face. The lowered copy comes first and lies at the very back.
void TextMesh::Draw(DrawList& list, const TextPaint& paint) const {
    if (paint.outline.a > 0 && paint.outlineWidth > 0) {
        DrawInk(list, paint.symbolCount, paint.outline, paint.outlineWidth, kOutlineDrop);
        DrawInk(list, paint.symbolCount, paint.outline, paint.outlineWidth, 0);
    }
    DrawInk(list, paint.symbolCount, paint.fill, kFillGrowth, 0);
    for (const Quad& quad : m_Sprites) {
        if (quad.symbol >= paint.symbolCount) break;
        // White leaves the sprite's colours as they are, while the fill's alpha fades it along
        // with the text.
        list.AddRect(quad.area, quad.uv, {quad.texture.Get(), {1, 1, 1, paint.fill.a}});
    }
}

void TextMesh::DrawInk(DrawList& list, int symbolCount, const Color& color, float growth, float drop) const {
    const uint8_t edge = Font::EdgeFor(growth);
    for (const Quad& quad : m_Ink) {
        if (quad.symbol >= symbolCount) break;
        Rect area = quad.area;
        area.y -= drop * quad.fontSize;
        if (const Texture* field = quad.texture.Get()) {
            list.AddRect(area, quad.uv, {field, color, edge});
        } else {
            // An underline has no texture for the edge value to act on, so its rectangle itself is
            // enlarged on all sides.
            const float margin = growth * quad.fontSize;
            list.AddRect(Rect::Between(area.Min() - margin, area.Max() + margin), quad.uv, {.color = color});
        }
    }
}

}  // namespace Engine
