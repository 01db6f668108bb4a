/*
 * Checks the way from encoded bytes to texture pixels. The codec tests decode and encode bitmaps
 * directly, while the texture tests write files to a folder, relaunch the engine on it and load
 * them by name. Loading and decoding are separate steps there, so a damaged file can fail at
 * either one.
 */
#include "engine/content/Resources.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/graphics/Texture.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::HasSubstr;

using TextureTest = EngineTest;

TEST(ImageCodecTest, AJpegMayBeFollowedByTheRestOfAnOlderOne) {
    const std::string older = EncodeJpeg(Bitmap::Filled(200, 200, Bitmap::Format::Rgb, kRed), 75);
    const std::string newer = EncodeJpeg(Bitmap::Filled(9, 5, Bitmap::Format::Rgb, kGreen), 75);

    // The longer file's tail follows the shorter file, as when a file is overwritten without being
    // cut to its new length. Decoding has to stop at the end of the first image.
    const Bitmap image = DecodeImage(newer + older.substr(newer.size()));
    EXPECT_EQ(Vec2(image.width, image.height), Vec2(9, 5));
    EXPECT_THAT(image.At(8, 4), IsColor(kGreen));
}

TEST(ImageCodecTest, BadBytesAreRefused) {
    const Bitmap picture = Picture({{kRed, kGreen}});
    const std::string tooLarge = EncodePng(Bitmap::Filled(9000, 1, Bitmap::Format::Alpha, {}));
    for (const std::string& bytes : {std::string(), std::string("no image"), EncodePng(picture).substr(0, 45),
                                     EncodeJpeg(picture, 75).substr(0, 200), tooLarge}) {
        EXPECT_THROW(DecodeImage(bytes), ImageError) << bytes.size();
    }
    // Four RGB pixels need 12 bytes, not 3.
    EXPECT_THROW(EncodePng({2, 2, Bitmap::Format::Rgb, {1, 2, 3}}), std::invalid_argument);
}

TEST_F(TextureTest, OnlyTheHeaderOfAFileIsReadUntilItsPixelsAreNeeded) {
    const Bitmap picture = Picture({{kRed, {0, 1, 0, 0.5F}}});
    m_Folder.Write("built/textures/whole.png", EncodePng(picture));
    // A PNG starts with an 8-byte signature and a 25-byte IHDR chunk, so 45 bytes keep the size
    // but cut off the pixels.
    m_Folder.Write("built/textures/torn.png", EncodePng(picture).substr(0, 45));
    m_Folder.Write("built/textures/text.png", "no image");
    m_Options.builtFolder = m_Folder.Path() / "built";
    // The built folder must be set first for the relaunched engine to start with it.
    Relaunch();

    EXPECT_EQ(Resources::Load<Texture>("whole")->Pixels(), picture);
    EXPECT_FALSE(Resources::Load<Texture>("missing"));
    EXPECT_THAT(ContentErrorOf([] { Resources::Load<Texture>("text"); }), HasSubstr("text.png: "));

    const Ref<Texture> torn = Resources::Load<Texture>("torn");
    EXPECT_EQ(torn->Size(), Vec2(2, 1));
    EXPECT_THAT(ContentErrorOf([&] { torn->Pixels(); }), HasSubstr("torn.png: "));
}

TEST_F(TextureTest, APartIsWrittenWhereItFitsAndNowhereElse) {
    Texture texture(Picture({{kRed, kRed}, {kRed, kRed}, {kRed, kRed}}));
    const Bitmap part = Picture({{kGreen}, {kBlue}});

    texture.SetPixels(1, 1, part);
    // The part is 1x2 and the texture 2x3, so x and y may each be 0 or 1. Each pair leaves that
    // range on one side.
    for (const auto& [x, y] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}}) {
        EXPECT_THROW(texture.SetPixels(x, y, part), std::out_of_range);
    }
    EXPECT_THROW(texture.SetPixels(0, 0, part.ConvertedTo(Bitmap::Format::Rgb)), std::invalid_argument);
    // Just the one accepted write shows, so a refused one must not leave part of its pixels
    // behind.
    EXPECT_EQ(texture.Pixels(), Picture({{kRed, kRed}, {kRed, kGreen}, {kRed, kBlue}}));
}

}  // namespace
}  // namespace Testing
