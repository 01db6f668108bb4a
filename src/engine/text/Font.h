#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Texture.h"
#include "engine/text/KerningTable.h"
#include "engine/text/TextLayout.h"

namespace Engine {

/// The picture of a character: a distance field, which serves every size.
struct GlyphImage {
    /// None for a blank.
    Ref<Texture> texture;
    Rect uv;
    /// In ems from the character's origin.
    Rect area;
};

/// A typeface. A character that it lacks is shown as its own sign for that.
class Font final : public Asset, public IFontMetrics {
public:
    /// How far a glyph can be grown, in ems, with room left to smooth its edge.
    static constexpr float kMaxGrowth = 0.15F;

    /// The built file fonts/`path`.ttf.
    static std::unique_ptr<Font> Load(std::string_view path);
    /// Throws `ContentError` when it is missing.
    static Font& Default();

    /// The `Paint::edge` that draws glyphs grown by this many ems all round.
    static uint8_t EdgeFor(float growth);

    ~Font() override;

    float Advance(char32_t code, char32_t next) override;
    float CapHeight() const override { return m_CapHeight; }

    /// Made when it is first asked for, so a run that draws nothing makes none.
    const GlyphImage& ImageOf(char32_t code);

private:
    static constexpr char32_t kAsciiCount = 128;

    struct Face;

    struct Glyph {
        float advance = 0;
        std::optional<GlyphImage> image;
    };

    explicit Font(std::unique_ptr<Face> face);

    unsigned IndexOf(char32_t code) const;
    float KerningOf(char32_t code, char32_t next) const;
    GlyphImage Render(unsigned index);
    /// Copies a field into the atlas.
    GlyphImage Store(const Bitmap& field);

    std::unique_ptr<Face> m_Face;
    float m_UnitsPerEm;
    float m_CapHeight = 0;
    KerningTable m_Kerning;
    std::vector<Glyph> m_Glyphs;
    /// What `Advance` has answered for pairs of ASCII characters, which is nearly all that it is asked.
    std::array<std::array<std::optional<float>, kAsciiCount>, kAsciiCount> m_AsciiAdvances{};

    /// The last page is filled in rows from its top.
    std::vector<std::unique_ptr<Texture>> m_Pages;
    glm::ivec2 m_NextCell{0};
    int m_RowHeight = 0;
};

}  // namespace Engine
