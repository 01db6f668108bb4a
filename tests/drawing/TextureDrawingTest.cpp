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

TEST_F(TextureDrawingTest, AFileIsDecodedAheadAndItsFaultWaitsForWhoeverNeedsIt) {
    const Bitmap picture = Picture({{kRed, kGreen}});
    m_Folder.Write("built/textures/whole.png", EncodePng(picture));
    m_Folder.Write("built/textures/torn.png", EncodePng(picture).substr(0, 45));
    m_Options.builtFolder = m_Folder.Path() / "built";
    Relaunch();

    // Gone before its worker is done, which the sanitizers watch.
    ASSERT_TRUE(Texture::Load("whole"));

    const auto whole = Texture::Load("whole");
    const auto torn = Texture::Load("torn");
    WorkerPool::Get().WaitUntilIdle();
    std::filesystem::remove(m_Options.builtFolder / "textures/whole.png");

    EXPECT_EQ(whole->Pixels(), picture);
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT(ContentErrorOf([&] { torn->Pixels(); }), HasSubstr("torn.png: "));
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
    Get<Image>("Screen/Card")
        .SetSprite(Resources::Create<Sprite>(frame, Rect{0, 0, 1, 1}, frame.Size(), Insets{16, 16, 16, 16}));
    Step();

    const Bitmap shot = m_Host->Screenshot();
    EXPECT_THAT(PixelAt(shot, kOutline - 1, 20), IsColor(kRed));
    EXPECT_THAT(PixelAt(shot, kOutline, 20), IsColor(kGreen));
    EXPECT_THAT(PixelAt(shot, 24, kOutline - 1), IsColor(kRed));
    EXPECT_THAT(PixelAt(shot, 24, kOutline), IsColor(kGreen));
}

}  // namespace
}  // namespace Testing
