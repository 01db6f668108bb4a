/*
 * Measures glyph pictures that hold distances to the outline instead of plain coverage. FieldAt
 * reads one value from a glyph's atlas page, and the tests compare it with an edge value: above is
 * inside the letter, below is outside. Other checks cover kerning, growth of the atlas and errors
 * for font files.
 */
#include <algorithm>
#include <set>

#include "engine/content/Resources.h"
#include "engine/text/DistanceField.h"
#include "engine/text/Font.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using FontTest = Testing::EngineTest;

/// The field's value at a point given in ems from the glyph's origin.
int FieldAt(const GlyphImage& image, Vec2 point) {
    const Bitmap& page = image.texture->Pixels();
    const glm::ivec2 texel = image.uv.PointAt((point - image.area.Min()) / image.area.Size()) * image.texture->Size();
    // Rows are stored from the top while the texture's y runs upwards, so the row is flipped.
    return page.bytes.at((page.height - 1 - texel.y) * page.width + texel.x);
}

TEST(DistanceFieldTest, IsTrueToATenthOfATexelAroundADisc) {
    using namespace DistanceField;
    constexpr int kSide = 60;
    constexpr float kRadius = 29.2F;
    Bitmap disc{kSide, kSide, Bitmap::Format::Alpha};
    for (int i = 0; i < kSide * kSide; ++i) {
        const float distance = glm::distance(Vec2(i % kSide, i / kSide) + 0.5F, Vec2(kSide) / 2.0F);
        // Coverage falls from full to none over one pixel: 255 up to a distance of 28.7 and 0 from
        // 29.7 on.
        disc.bytes.push_back(ToInt<uint8_t>(255 * Clamp01(kRadius - distance + 0.5F)));
    }

    const Bitmap field = FromCoverage(disc);
    ASSERT_EQ(field.width, kSide / kOversampling + 2 * kSpread);
    for (int i = 0; i < field.width * field.height; ++i) {
        const Vec2 texel = Vec2(i % field.width, i / field.width) + 0.5F;
        const float inside = kRadius / kOversampling - glm::distance(texel, Vec2(field.width) / 2.0F);
        const float expected = std::clamp(kOutlineValue + inside * kValuePerTexel, 0.0F, 255.0F);
        ASSERT_NEAR(field.bytes[i], expected, kValuePerTexel / 10) << i;
    }
}

TEST_F(FontTest, KernsPairs) {
    Font& font = Font::Default();
    // A following character of 0 gives the advance without kerning.
    EXPECT_NEAR(font.Advance('T', 'o'), font.Advance('T', 0) - 0.12F, 0.001);
    EXPECT_LT(font.Advance('A', 'V'), font.Advance('A', 0) - 0.03F);
    EXPECT_EQ(font.Advance('H', 'H'), font.Advance('H', 0));
}

TEST_F(FontTest, GlyphsStandUprightAndKeepTheirPixelsWhileTheAtlasGrows) {
    Font& font = Font::Default();
    const auto expectLetterL = [](const GlyphImage& image) {
        // The first point lies on the foot of the L, the second in the gap right of its stem; an
        // upside-down glyph would swap them.
        EXPECT_GT(FieldAt(image, {0.4F, 0.06F}), 128);
        EXPECT_LT(FieldAt(image, {0.4F, 0.64F}), 128);
    };
    const GlyphImage first = font.ImageOf('L');
    std::set<const Texture*> pages;
    for (char32_t code = '!'; code < 0x2000; ++code) pages.insert(font.ImageOf(code).texture.Get());
    pages.erase(nullptr);

    EXPECT_GT(pages.size(), 1);
    expectLetterL(first);
    // This L with a line below was drawn during the loop, after the first page had filled up.
    const GlyphImage late = font.ImageOf(U'\u1E3A');
    EXPECT_NE(late.texture, first.texture);
    expectLetterL(late);
    EXPECT_FALSE(font.ImageOf(' ').texture);
    EXPECT_TRUE(font.ImageOf(U'\u8336').texture);
}

TEST_F(FontTest, AnOutlineLeavesNoSpeckInASmallBowl) {
    const auto isOpen = [](char32_t code, Vec2 bowl, float growth) {
        const GlyphImage& image = Font::Default().ImageOf(code);
        return FieldAt(image, image.area.Center() + bowl) < Font::EdgeFor(growth);
    };
    // The tails of p and g pull the centre of their area down, so their bowls lie 0.1 em above it.
    for (const auto& [code, bowl] :
         {std::pair{'o', Vec2(0)}, {'0', Vec2(0)}, {'p', Vec2(0, 0.1F)}, {'g', Vec2(0, 0.1F)}}) {
        EXPECT_FALSE(isOpen(code, bowl, 0.12F)) << code;
        EXPECT_TRUE(isOpen(code, bowl, 0.06F)) << code;
    }
    EXPECT_TRUE(isOpen('O', Vec2(0), 0.12F));
}

TEST_F(FontTest, AMissingOrBrokenFileIsAFaultOfTheContent) {
    m_Folder.Write("built/fonts/Torn.ttf", "no font");
    m_Options.builtFolder = m_Folder.Path() / "built";
    // The new built folder holds Torn.ttf alone, so the default font is missing after this.
    Relaunch();
    EXPECT_THAT(ContentErrorOf([] { Font::Default(); }), testing::HasSubstr("Quicksand-Bold.ttf"));
    EXPECT_THAT(ContentErrorOf([] { Resources::Load<Font>("Torn"); }), testing::HasSubstr("Torn.ttf"));
}

}  // namespace
}  // namespace Engine
