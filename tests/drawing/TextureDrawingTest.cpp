/*
 * Checks textures read from built files and textures made in memory, by drawing them at their own
 * size, shrunk or sliced. The file tests write PNGs, point builtFolder at them and relaunch before
 * they load by name. A loaded texture becomes a sprite on an image of the scene, and Step has to
 * run before the screenshot shows it.
 */
#include <filesystem>

#include "engine/content/Resources.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/graphics/Texture.h"
#include "engine/tasks/WorkerPool.h"
#include "engine/ui/Image.h"
#include "support/DrawingTest.h"
#include "support/Pictures.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::HasSubstr;

using TextureDrawingTest = DrawingTest;

TEST_F(TextureDrawingTest, AFileIsMadeReadyAheadWithItsLevelsAndItsFaultWaitsForWhoeverNeedsIt) {
    // Columns of red and green, the green ones half see-through: each smaller level mixes them.
    constexpr int kSide = 16;
    Bitmap stripes = Bitmap::Filled(kSide, kSide, Bitmap::Format::Rgba, kRed);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 1; x < kSide; x += 2) {
            stripes.bytes[(y * kSide + x) * 4 + 0] = 0;
            stripes.bytes[(y * kSide + x) * 4 + 1] = 255;
            stripes.bytes[(y * kSide + x) * 4 + 3] = 128;
        }
    }
    m_Folder.Write("built/textures/stripes.png", EncodePng(stripes));
    // The signature and header of a PNG take 33 bytes, so 45 leave the size readable but cut off
    // the pixels.
    m_Folder.Write("built/textures/torn.png", EncodePng(stripes).substr(0, 45));
    m_Options.builtFolder = m_Folder.Path() / "built";
    Relaunch();

    // Gone before its worker is done, which the sanitizers watch.
    ASSERT_TRUE(Texture::Load("stripes"));

    const Ref<Texture> texture = &Resources::Add(Texture::Load("stripes"));
    // Loading the torn file raises nothing here; the fault comes out only when its pixels are
    // asked for.
    const auto torn = Texture::Load("torn");
    WorkerPool::Get().WaitUntilIdle();
    // With the file gone, the drawing below can only use what was read before the workers fell
    // idle.
    std::filesystem::remove(m_Options.builtFolder / "textures/stripes.png");

    // Drawn whole, and at a quarter of its size, which shows the smallest level but one, over black.
    AddScene(R"(
        - name: Screen
          components: [Canvas]
          children:
            - {name: Whole, rect: {anchor: bottom-left, size: [16, 16]}, components: [Image]}
            - {name: Small, rect: {anchor: bottom-left, position: [40, 0], size: [4, 4]}, components: [Image]})");
    for (const char* name : {"Screen/Whole", "Screen/Small"})
        Get<Image>(name).SetSprite(Resources::Create<Sprite>(*texture));
    Step();
    const Bitmap shot = m_Host->Screenshot();
    EXPECT_THAT(PixelAt(shot, 0, 8), IsColor(kRed));
    EXPECT_THAT(PixelAt(shot, 1, 8), IsColor({0, 0.5F, 0, 1}, 0.02F));
    // Half the texels are opaque red and half are green at alpha 0.5, so weighting by alpha gives
    // red 0.5 and green 0.25. Averaging colour and alpha separately would give 0.375 for both.
    EXPECT_THAT(PixelAt(shot, 41, 1), IsColor({0.5F, 0.25F, 0, 1}, 0.02F));

    // The second attempt shows that the fault is reported again rather than only to the first
    // caller.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT(ContentErrorOf([&] { torn->Pixels(); }), HasSubstr("torn.png: "));
    }
}

TEST_F(TextureDrawingTest, AFileOfOddOrSinglePixelSidesShowsAtATinySize) {
    // A level of the wrong size would leave the device's copy incomplete, and drawn black.
    const ImageSize sizes[] = {{5, 3}, {1, 1}, {1, 7}, {9, 1}};
    for (const auto [width, height] : sizes) {
        m_Folder.Write(fmt::format("built/textures/odd-{}x{}.png", width, height),
                       EncodePng(Bitmap::Filled(width, height, Bitmap::Format::Rgba, kRed)));
    }
    m_Options.builtFolder = m_Folder.Path() / "built";
    Relaunch();
    AddScene(R"(
        - name: Screen
          components: [Canvas]
          children:
            - {name: Dot, rect: {anchor: bottom-left, size: [1, 1]}, components: [Image]})");
    for (const auto [width, height] : sizes) {
        const Ref<Texture> texture = &Resources::Add(Texture::Load(fmt::format("odd-{}x{}", width, height)));
        // Shown on a single pixel, the larger textures are drawn from their small levels, where a
        // wrong size would show.
        Get<Image>("Screen/Dot").SetSprite(Resources::Create<Sprite>(*texture));
        Step();
        EXPECT_THAT(PixelAt(m_Host->Screenshot(), 0, 0), IsColor(kRed)) << width << " x " << height;
    }
}

TEST_F(TextureDrawingTest, AnOutlineStaysSharpAlongASqueezedSlice) {
    constexpr int kSide = 96;
    constexpr int kOutline = 2;
    constexpr int kInside = kSide - 2 * kOutline;
    auto& frame = Resources::Create<Texture>(Bitmap::Filled(kSide, kSide, Bitmap::Format::Rgba, kRed));
    frame.SetPixels(kOutline, kOutline, Bitmap::Filled(kInside, kInside, Bitmap::Format::Rgba, kGreen));

    // Its middle is squeezed from 64 pixels into 16 across and 8 upwards.
    AddScene(R"(
        - name: Screen
          components: [Canvas]
          children:
            - {name: Card, rect: {anchor: bottom-left, size: [48, 40]}, components: [Image: {sliced: true}]})");
    // The borders of 16 keep their size, so the outline of 2 stays 2 pixels thick while the slice
    // is squeezed only along it. A smaller level picked for that squeeze, 4 times across or 8
    // upwards, would blend the outline with the green.
    Get<Image>("Screen/Card")
        .SetSprite(Resources::Create<Sprite>(frame, Rect{0, 0, 1, 1}, frame.Size(), Insets{16, 16, 16, 16}));
    Step();

    const Bitmap shot = m_Host->Screenshot();
    // Row 20 lies in the squeezed part of the left side, rows 16 to 23, and column 24 below in
    // that of the bottom side, columns 16 to 31.
    EXPECT_THAT(PixelAt(shot, kOutline - 1, 20), IsColor(kRed));
    EXPECT_THAT(PixelAt(shot, kOutline, 20), IsColor(kGreen));
    EXPECT_THAT(PixelAt(shot, 24, kOutline - 1), IsColor(kRed));
    EXPECT_THAT(PixelAt(shot, 24, kOutline), IsColor(kGreen));
}

}  // namespace
}  // namespace Testing
