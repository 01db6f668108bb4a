#pragma once

#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/text/TextLayout.h"

namespace Engine {

class DrawList;
class Font;
class Texture;

/// How a laid-out text is coloured and how much of it shows, which may change on any frame without a new layout.
struct TextPaint {
    Color fill;
    Color outline;
    /// In ems.
    float outlineWidth = 0;
    /// Only this many symbols from the start are drawn.
    int symbolCount = 0;
};

/// The quads of a text that has been laid out, ready to be drawn frame after frame in any colours.
class TextMesh {
public:
    /// `topLeft` is the corner of the box that the symbols were placed in.
    void Build(std::span<const Symbol> symbols, std::span<const PlacedSymbol> placed, Font& font, Vec2 topLeft);
    void Draw(DrawList& list, const TextPaint& paint) const;

private:
    struct Quad {
        Rect area;
        Rect uv;
        /// None for an underline.
        Ref<Texture> texture;
        float fontSize = 0;
        int symbol = 0;
    };

    /// Glyphs and underlines, grown and lowered by these many ems.
    void DrawInk(DrawList& list, int symbolCount, const Color& color, float growth, float drop) const;

    std::vector<Quad> m_Ink;
    std::vector<Quad> m_Sprites;
};

}  // namespace Engine
