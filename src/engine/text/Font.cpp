/*
 * Turns a built font file into character advances and atlas pictures. `Load` opens the file with
 * FreeType, and the constructor reads the glyph advances, the kerning table and the cap height,
 * all brought to ems. Pictures come later: `ImageOf` sends a glyph through `Render`, which draws
 * it large and reduces it to a distance field, and `Store`, which packs the field into a page.
 * Advances and pictures are both remembered, so the costly work is done once per glyph or ASCII
 * pair.
 */
#include "engine/text/Font.h"

#include <algorithm>
#include <string>
#include <utility>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/tttables.h>
#include <freetype/tttags.h>

#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/core/Runtime.h"
#include "engine/text/DistanceField.h"

namespace Engine {
namespace {

constexpr std::string_view kDefaultName = "Quicksand-Bold";
constexpr int kTexelsPerEm = 48;
// 48 texels times 3 pixels each, so FreeType draws at 144 pixels per em.
constexpr int kPixelsPerEm = kTexelsPerEm * DistanceField::kOversampling;
constexpr int kPageSize = 1024;
/// In ems. An outline wider than this fills the bowls of letters such as "p" and "0".
constexpr float kClosingGrowth = 0.09F;

struct DefaultFont {
    Ref<Font> font;
};

// The first call passes no buffer and only asks for the length; the second fills the table. A font
// without the table gives an empty vector, from which `KerningTable` reads zeros.
std::vector<uint8_t> ReadTable(FT_Face face, FT_ULong tag) {
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0) return {};
    std::vector<uint8_t> table(length);
    FT_Load_Sfnt_Table(face, tag, 0, table.data(), &length);
    return table;
}

Bitmap ToBitmap(const FT_Bitmap& source) {
    Bitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), Bitmap::Format::Alpha};
    bitmap.bytes.resize(size_t{source.width} * source.rows);
    // FreeType's rows lie `pitch` bytes apart, which can be more than the width, so each row is
    // copied on its own into a bitmap without gaps.
    for (ptrdiff_t y = 0; y < bitmap.height; ++y) {
        std::copy_n(source.buffer + y * source.pitch, bitmap.width, bitmap.bytes.begin() + y * bitmap.width);
    }
    return bitmap;
}

}  // namespace

// The destructor's body runs before the members are destroyed, so the bytes in `file` outlive the
// library that reads them.
struct Font::Face {
    /// The face goes with its library.
    ~Face() { FT_Done_FreeType(library); }

    /// FreeType reads from it for as long as the face lives.
    std::string file;
    FT_Library library = nullptr;
    FT_Face handle = nullptr;
};

std::unique_ptr<Font> Font::Load(std::string_view path) {
    const auto file = ContentFolder::Get().FindBuilt("fonts", path, ".ttf");
    if (!file) return nullptr;

    auto face = std::make_unique<Face>();
    // The bytes must be in their final place before FreeType is given a pointer to them. `Face` is
    // on the heap, so handing on its `unique_ptr` later does not move them. An unreadable file
    // becomes an empty one, which ends in the error below.
    face->file = ReadFile(*file).value_or("");
    const auto* bytes = reinterpret_cast<const FT_Byte*>(face->file.data());
    if (FT_Init_FreeType(&face->library) != 0 ||
        FT_New_Memory_Face(face->library, bytes, std::ssize(face->file), 0, &face->handle) != 0 ||
        !FT_IS_SCALABLE(face->handle) || FT_Set_Pixel_Sizes(face->handle, 0, kPixelsPerEm) != 0) {
        throw ContentError(file->string() + ": not a font that can be read");
    }
    return std::unique_ptr<Font>(new Font(std::move(face)));
}

Font& Font::Default() {
    Ref<Font>& font = Runtime::Get<DefaultFont>().font;
    if (!font) font = Resources::Load<Font>(kDefaultName);
    if (!font) throw ContentError(fmt::format("fonts/{}.ttf: the file is missing from the built assets", kDefaultName));
    return *font;
}

uint8_t Font::EdgeFor(float growth) {
    // A growth of 0.09 ems is 4.32 texels, or 61.44 steps of value below 128, which gives 67. The
    // largest growth gives 26, so the result stays clear of 0.
    const float texels = Clamp01(growth / kMaxGrowth) * kMaxGrowth * kTexelsPerEm;
    return ToInt<uint8_t>(std::round(DistanceField::kOutlineValue - texels * DistanceField::kValuePerTexel));
}

// `m_Face` has to be initialised first, since the members after it read from its handle.
Font::Font(std::unique_ptr<Face> face)
    : m_Face(std::move(face)),
      m_UnitsPerEm(m_Face->handle->units_per_EM),
      m_Kerning(ReadTable(m_Face->handle, TTAG_GPOS)),
      m_Glyphs(m_Face->handle->num_glyphs) {
    for (unsigned index = 0; index < m_Glyphs.size(); ++index) {
        FT_Fixed advance = 0;
        FT_Get_Advance(m_Face->handle, index, FT_LOAD_NO_SCALE, &advance);
        m_Glyphs[index].advance = static_cast<float>(advance) / m_UnitsPerEm;
    }
    if (FT_Load_Char(m_Face->handle, 'H', FT_LOAD_NO_SCALE) == 0) {
        m_CapHeight = static_cast<float>(m_Face->handle->glyph->metrics.horiBearingY) / m_UnitsPerEm;
    }
}

Font::~Font() = default;

float Font::Advance(char32_t code, char32_t next) {
    // Kerning depends on both characters, so the sum is remembered per pair; a pair with a
    // character outside ASCII is worked out on each call.
    const auto lookUp = [&] { return m_Glyphs.at(IndexOf(code)).advance + KerningOf(code, next); };
    if (code >= kAsciiCount || next >= kAsciiCount) return lookUp();
    std::optional<float>& known = m_AsciiAdvances[code][next];
    if (!known) known = lookUp();
    return *known;
}

const GlyphImage& Font::ImageOf(char32_t code) {
    // Pictures are kept by glyph and not by character. Characters that the font lacks all have
    // index 0 and so share one picture. The reference stays good because `m_Glyphs` is not resized
    // after construction.
    const unsigned index = IndexOf(code);
    std::optional<GlyphImage>& image = m_Glyphs.at(index).image;
    // A blank or failed glyph is remembered too, as an image without a texture, and is not tried
    // again.
    if (!image) image = Render(index);
    return *image;
}

unsigned Font::IndexOf(char32_t code) const {
    return FT_Get_Char_Index(m_Face->handle, code);
}

float Font::KerningOf(char32_t code, char32_t next) const {
    return static_cast<float>(m_Kerning.Between(IndexOf(code), IndexOf(next))) / m_UnitsPerEm;
}

GlyphImage Font::Render(unsigned index) {
    // Hinting would bend the outline to the grid of this one size, while the field is drawn at
    // every size.
    if (FT_Load_Glyph(m_Face->handle, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    const FT_GlyphSlotRec& glyph = *m_Face->handle->glyph;
    if (glyph.bitmap.width == 0 || glyph.bitmap.rows == 0) return {};

    Bitmap field = DistanceField::FromCoverage(ToBitmap(glyph.bitmap));
    DistanceField::LevelSmallHoles(field, kClosingGrowth * kTexelsPerEm);
    const Vec2 size = Vec2(field.width, field.height) / float{kTexelsPerEm};
    const Vec2 corner = Vec2(glyph.bitmap_left, glyph.bitmap_top) / float{kPixelsPerEm};
    // 9 / 48 = 0.1875 ems, which is more than `kMaxGrowth`.
    constexpr float kMargin = float{DistanceField::kSpread} / kTexelsPerEm;
    GlyphImage image = Store(field);
    // `corner` is the bitmap's top left with y upwards, while an area starts at its bottom left. A
    // glyph 108 pixels high that stands on the baseline has its top at 0.75 and a field of 36 + 18
    // texels, or 1.125 ems, so y is 0.75 + 0.1875 - 1.125 = -0.1875: just the margin below the
    // baseline.
    image.area = {corner.x - kMargin, corner.y + kMargin - size.y, size.x, size.y};
    return image;
}

GlyphImage Font::Store(const Bitmap& field) {
    // A field that would cross the right edge starts a new row, below the tallest field of the row
    // just ended.
    if (m_NextCell.x + field.width > kPageSize) m_NextCell = {0, m_NextCell.y + std::exchange(m_RowHeight, 0)};
    if (m_Pages.empty() || m_NextCell.y + field.height > kPageSize) {
        m_Pages.push_back(std::make_unique<Texture>(
            Bitmap{kPageSize, kPageSize, Bitmap::Format::Alpha, std::vector<uint8_t>(size_t{kPageSize} * kPageSize)}));
        m_NextCell = {0, 0};
        m_RowHeight = 0;
    }
    const glm::ivec2 cell = m_NextCell;
    m_Pages.back()->SetPixels(cell.x, cell.y, field);
    m_NextCell.x += field.width;
    m_RowHeight = std::max(m_RowHeight, field.height);

    // Cells are counted from the top of the page, but texture coordinates from the bottom. A field
    // 54 high in the first row spans 970 to 1024.
    const Vec2 min(cell.x, kPageSize - cell.y - field.height);
    const Vec2 max = min + Vec2(field.width, field.height);
    return {m_Pages.back().get(), Rect::Between(min / float{kPageSize}, max / float{kPageSize})};
}

}  // namespace Engine
