/*
 * Draws small lists of quads through the display and checks single pixels of the result. A test
 * fills m_List with rectangles, clips and materials, and Capture renders that list into a bitmap,
 * while CaptureAlone first replaces it with one quad over the whole view. The list keeps its quads
 * between captures, so a test can change a texture or a material and capture again without adding
 * anything.
 */
#include "engine/content/Resources.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"
#include "support/DrawingTest.h"
#include "support/Pictures.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::HasSubstr;

constexpr int kSide = 64;
constexpr Rect kEverywhere{0, 0, kSide, kSide};
// In texture coordinates, where 1 is the full width or height, whereas kEverywhere is in pixels.
constexpr Rect kWholeTexture{0, 0, 1, 1};

// The parameter goes to the display as mixTextures, so each test runs with it off and on and has
// to give the same picture both ways.
class RendererTest : public DrawingTest, public testing::WithParamInterface<bool> {
protected:
    RendererTest() : DrawingTest({}, {.headless = true, .mixTextures = GetParam()}) {}

    static Texture& MakeTexture(Bitmap pixels) { return Resources::Create<Texture>(std::move(pixels)); }

    Bitmap Capture(const Color& background = Color::Black()) {
        return m_Display.Capture(m_List, kSide, kSide, background);
    }

    Bitmap CaptureAlone(const Paint& paint, const Color& background = Color::Black()) {
        m_List.Clear();
        m_List.AddRect(kEverywhere, kWholeTexture, paint);
        return Capture(background);
    }

    DrawList m_List;
};

INSTANTIATE_TEST_SUITE_P(MixTextures, RendererTest, testing::Bool());

TEST_P(RendererTest, ATextureFromAFileIsDrawnPixelForPixelAndUpright) {
    const Bitmap picture = Picture({{kRed, kGreen, kBlue}, {Color::White(), kBlue, kRed}});
    m_Folder.Write("built/textures/flag.png", EncodePng(picture));
    m_Options.builtFolder = m_Folder.Path() / "built";
    Relaunch();

    // Three by two texels on three by two pixels: any filtering, shift or flip would break the
    // exact comparison.
    m_List.AddRect({0, 0, 3, 2}, kWholeTexture, {Resources::Load<Texture>("flag").Get()});
    EXPECT_EQ(m_Display.Capture(m_List, 3, 2, Color::Black()), picture);
}

TEST_P(RendererTest, LaterQuadsBlendOverEarlierOnesWithinTheirClip) {
    m_List.AddRect({0, 0, kSide, 32}, {}, {.color = kRed});
    m_List.SetClip(Rect{10, 20, 1000, 20});
    // Texel times tint is {0, 1, 0} at an alpha of 0.5 * 0.5 = 0.25. Over red that gives {0.75,
    // 0.25, 0}, and over blue, above row 32, {0, 0.25, 0.75}. The clip covers rows 20 to 39 and
    // reaches past the right side of the view.
    m_List.AddRect(kEverywhere, kWholeTexture, {&MakeTexture(Picture({{{1, 1, 0, 0.5F}}})), {0, 1, 1, 0.5F}});
    m_List.SetClip(std::nullopt);
    // Lies outside the former clip, so it shows only if the clip has really been lifted.
    m_List.AddRect({60, 60, 4, 4}, {}, {});

    const Bitmap shot = Capture(kBlue);
    EXPECT_THAT(PixelAt(shot, 10, 20), IsColor({0.75F, 0.25F, 0, 1}));
    EXPECT_THAT(PixelAt(shot, 63, 39), IsColor({0, 0.25F, 0.75F, 1}));
    EXPECT_EQ(PixelAt(shot, 9, 20), kRed);
    EXPECT_EQ(PixelAt(shot, 10, 19), kRed);
    EXPECT_EQ(PixelAt(shot, 10, 40), kBlue);
    EXPECT_EQ(PixelAt(shot, 62, 62), Color::White());
}

TEST_P(RendererTest, TransparentNeighboursLeaveNoDarkFringe) {
    const Bitmap shot = CaptureAlone({&MakeTexture(Picture({{Color::White(), Color::Clear()}}))}, Color::White());
    // In the middle the two texels mix half and half. Mixing colour and alpha separately would
    // give grey 0.5 at alpha 0.5, which is 0.75 over white; weighting colour by alpha keeps it
    // white.
    EXPECT_THAT(PixelAt(shot, kSide / 2, 0), IsColor(Color::White()));
}

TEST_P(RendererTest, AShrunkenTextureIsAveraged) {
    constexpr int kShrink = 8;
    Texture& stripes = MakeTexture(Bitmap::Filled(kSide * kShrink, 1, Bitmap::Format::Rgba, Color::Black()));
    // One texel in four is white and a pixel covers eight of them, so the average is 0.25. Pixel
    // 30 is centred between texels 243 and 244, and blending just those two would give 0.5.
    for (int x = 0; x < stripes.Width(); x += 4) stripes.SetPixels(x, 0, Picture({{Color::White()}}));

    EXPECT_THAT(PixelAt(CaptureAlone({&stripes}), 30, 30), IsColor({0.25F, 0.25F, 0.25F, 1}));
}

TEST_P(RendererTest, EveryQuadShowsItsOwnTextureAcrossBatches) {
    constexpr int kCount = 20;
    const auto colorOf = [](int i) { return Color{static_cast<float>(i) / kCount, 1, 0, 1}; };
    for (int i = 0; i < kCount; ++i) {
        const auto x = static_cast<float>(i);
        // The red share, i / 20, tells the textures apart. Untextured quads in between make sure
        // that plain colour and texture can alternate in the list.
        m_List.AddRect({x, 0, 1, 1}, kWholeTexture, {&MakeTexture(Picture({{colorOf(i)}}))});
        m_List.AddRect({x, 1, 1, 1}, {}, {.color = kBlue});
    }

    const Bitmap shot = Capture();
    for (int i = 0; i < kCount; ++i) {
        EXPECT_THAT(PixelAt(shot, i, 0), IsColor(colorOf(i))) << i;
        EXPECT_EQ(PixelAt(shot, i, 1), kBlue) << i;
    }
}

TEST_P(RendererTest, ADistanceFieldEndsAtItsEdgeWithinOnePixel) {
    // Stretched over 64 pixels, the field rises from 0 at x = 16 to 255 at x = 48.
    Texture& field = MakeTexture({2, 1, Bitmap::Format::Alpha, {0, 255}});
    // Pixel 32 has its centre at 32.5, where the field is 16.5 / 32 * 255, about 132; at pixel 24
    // it is 8.5 / 32 * 255, about 68. With that value as the edge, the pixel is half covered and
    // its neighbours are fully out or in.
    for (const auto& [edge, x] : {std::pair<uint8_t, int>{132, 32}, {68, 24}}) {
        const Bitmap shot = CaptureAlone({&field, kRed, edge});
        EXPECT_EQ(PixelAt(shot, x - 1, 5), Color::Black());
        EXPECT_THAT(PixelAt(shot, x, 5), IsColor({0.5F, 0, 0, 1}, 0.15F));
        EXPECT_EQ(PixelAt(shot, x + 1, 5), kRed);
    }
    // Without an edge the same field value acts as alpha: 8.5 / 32 is about 0.265.
    EXPECT_THAT(PixelAt(CaptureAlone({&field, kGreen}), 24, 5), IsColor({0, 0.265F, 0, 1})) << "as plain coverage";
}

TEST_P(RendererTest, MutingTakesColourAndGlossButLeavesDetailAndTheBatchWhole) {
    const Color face = *Color::Parse("#A4E45C");
    const Color gloss = Lerp(face, Color::White(), 0.26F);
    const Texture& button = MakeTexture(Picture({{face, gloss, *Color::Parse("#4A2416")}}));
    m_List.SetMuted(true);
    m_List.AddRect({0, 0, 3, 1}, kWholeTexture, {.texture = &button, .isGlossy = true});
    m_List.AddRect({0, 1, 3, 1}, kWholeTexture, {&button});
    m_List.SetMuted(false);
    m_List.AddRect({0, 2, 3, 1}, kWholeTexture, {.texture = &button, .isGlossy = true});

    const Bitmap shot = Capture();
    for (const Color& muted : {PixelAt(shot, 0, 0), PixelAt(shot, 0, 1)}) {
        EXPECT_THAT(muted, IsColor({muted.g, muted.g, muted.g, 1}, 0.06F));
        // The third texel is the dark detail, which must stay clearly darker than the muted face.
        EXPECT_GT(muted.g, PixelAt(shot, 2, 0).g + 0.2F);
    }
    // Muted and glossy, the highlight texel becomes equal to the face; in row 1, which is not
    // marked as glossy, the same texel stays lighter.
    EXPECT_EQ(PixelAt(shot, 1, 0), PixelAt(shot, 0, 0));
    EXPECT_GT(PixelAt(shot, 1, 1).g, PixelAt(shot, 0, 1).g);
    EXPECT_THAT(PixelAt(shot, 0, 2), IsColor(face));
    // Muting and gloss must travel with the quads: a change of drawing state between them would
    // split the batch.
    EXPECT_EQ(m_List.DrawCallCount(), 1);
}

TEST_P(RendererTest, WhatShowsATextureFollowsItsPixels) {
    Texture& texture = MakeTexture(Picture({{kRed}, {kRed}, {kRed}}));
    // This first capture makes the display use the texture, so the changes below have to reach a
    // copy that has already been drawn.
    CaptureAlone({&texture});

    texture.SetPixels(0, 2, Picture({{kGreen}}));
    texture.SetPixels(0, 1, Picture({{kBlue}}));
    const Bitmap patched = Capture();
    EXPECT_EQ(patched.At(0, 0), kRed);
    // Row 32 has its centre at 32.5 / 64 * 3 = 1.52 texels, just off the middle of the blue one at
    // 1.5, so a trace of green mixes in.
    EXPECT_THAT(patched.At(0, kSide / 2), IsColor(kBlue, 0.05F));
    EXPECT_EQ(patched.At(0, kSide - 1), kGreen);

    // The new pixels differ from the old in size and format, while the list still points to the
    // same texture.
    texture.SetPixels(Bitmap::Filled(5, 7, Bitmap::Format::Rgb, kBlue));
    EXPECT_EQ(Capture(), Bitmap::Filled(kSide, kSide, Bitmap::Format::Rgba, kBlue));
}

TEST_P(RendererTest, OneDisplayServesRunAfterRun) {
    for (const Color& color : {kRed, kGreen, kBlue}) {
        // m_Display stays while the runs change, so a texture left over from the last run would
        // show here as the previous colour. Clearing the list also drops the quad that points to
        // that texture.
        EXPECT_EQ(CaptureAlone({&MakeTexture(Picture({{color}}))}).At(0, 0), color);
        m_Host->Draw();
        Relaunch();
    }
}

TEST_P(RendererTest, MaterialsOfOneShaderKeepTheirOwnProperties) {
    WriteContent("shaders/wipe.frag", R"(
uniform float _Fill;
uniform vec4 _Tint;
vec4 Shade() { return screenUv.y < _Fill ? Painted() * _Tint : vec4(0.0); })");
    WriteContent("data/Wipe.yaml", "Material: {shader: wipe, floats: {_Fill: 0.25}, vectors: {_Tint: [1, 0, 0, 1]}}");
    Material& authored = *Resources::Load<Material>("Wipe");
    // Only _Tint is set on this one. Its _Fill counts as 0, so its half stays black until the
    // value is set below, whereas the authored 0.25 fills 16 of 64 rows.
    auto& made = Resources::Create<Material>(authored.GetShader());
    made.SetVector(Material::PropertyToId("_Tint"), {0, 1, 0, 1});

    m_List.SetMaterial(&authored);
    m_List.AddRect({0, 0, 32, kSide}, {}, {});
    m_List.SetMaterial(&made);
    m_List.AddRect({32, 0, 32, kSide}, {}, {});
    const Bitmap shot = Capture();
    EXPECT_EQ(PixelAt(shot, 0, 15), kRed);
    EXPECT_EQ(PixelAt(shot, 0, 16), Color::Black());
    EXPECT_EQ(PixelAt(shot, 40, 0), Color::Black());

    made.SetFloat(Material::PropertyToId("_Fill"), 1);
    EXPECT_EQ(PixelAt(Capture(), 40, 63), kGreen);
}

TEST_P(RendererTest, AShaderKnowsItsPlaceInEachQuad) {
    WriteContent("shaders/corners.frag", "vec4 Shade() { return vec4(step(0.5, quadUv), 0.0, 1.0); }");
    m_List.SetMaterial(&Resources::Create<Material>(Resources::Load<Shader>("corners")));
    // The texture rectangle is empty, so quadUv cannot come from it. It has to start anew in the
    // second quad, with its halves meeting 16 pixels from the left and 32 up.
    for (const float left : {0, 32}) m_List.AddRect({left, 0, 32, kSide}, {}, {});

    const Bitmap shot = Capture();
    for (const int left : {0, 32}) {
        EXPECT_EQ(PixelAt(shot, left + 15, 31), Color::Black());
        EXPECT_EQ(PixelAt(shot, left + 16, 31), kRed);
        EXPECT_EQ(PixelAt(shot, left + 15, 32), kGreen);
    }
}

TEST_P(RendererTest, AFaultyShaderIsReportedWithFileAndLine) {
    WriteContent("shaders/typo.frag", "vec4 Shade() {\n    vec4 color = Painted();\n    return colour;\n}\n");
    WriteContent("shaders/empty.frag", "");

    const std::string typo = ContentErrorOf([] { Resources::Load<Shader>("typo"); });
    // Painted is not declared in the file, so it comes from code compiled along with it; that code
    // must not shift the reported line.
    EXPECT_THAT(typo, testing::AllOf(HasSubstr("shaders/typo.frag:3: "), HasSubstr("colour")));
    EXPECT_THAT(ContentErrorOf([] { Resources::Load<Shader>("empty"); }), HasSubstr("shaders/empty.frag:1: "));
}

TEST_P(RendererTest, AUniformThatNoMaterialCanSetIsAFault) {
    // Each source really reads its uniform, because a GLSL compiler may drop an unused one and
    // then nothing would be left to report.
    for (const char* source : {"uniform int _Odd; vec4 Shade() { return vec4(_Odd); }",
                               "uniform float _Odd[2]; vec4 Shade() { return vec4(_Odd[1]); }",
                               "uniform sampler2D _Odd; vec4 Shade() { return texture(_Odd, uv); }"}) {
        WriteContent("shaders/odd.frag", source);
        EXPECT_THAT(ContentErrorOf([] { Resources::Load<Shader>("odd"); }),
                    testing::AllOf(HasSubstr("shaders/odd.frag"), HasSubstr("_Odd")));
    }
}

}  // namespace
}  // namespace Testing
