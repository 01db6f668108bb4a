/*
 * Checks how a camera's picture reaches the screen and, by way of a render texture, a JPEG. The
 * fixture's wall ends exactly at the middle of the view, so pixels on either side of that corner
 * reveal a shift, a flip or a wrong scale.
 */
#include "engine/content/Resources.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/graphics/SpriteRenderer.h"
#include "support/DrawingTest.h"
#include "support/Pictures.h"

namespace Testing {
namespace {

using namespace Engine;

/// A red wall over the top-left quarter of a blue view.
class CameraDrawingTest : public DrawingTest {
protected:
    CameraDrawingTest() {
        AddScene(R"(
- {name: Camera, components: [Camera: {fixedWidth: 1080, backgroundColor: "#0000FF"}]}
- {name: Wall, components: [SpriteRenderer: {color: "#FF0000"}]}
)");
        auto& white = Resources::Create<Texture>(Bitmap::Filled(540, 960, Bitmap::Format::Rgb, Color::White()));
        Get<SpriteRenderer>("Wall").SetSprite(Resources::Create<Sprite>(white));
        // The position is the centre of the 540 x 960 wall, which therefore spans x from -540 to 0
        // and y from 0 to 960 around the middle of the view.
        Node("Wall").GetTransform().SetPosition({-270, 480, 0});
    }
};

TEST_F(CameraDrawingTest, AScreenshotIsTheWholeScreenFromItsTopRow) {
    m_Host->Draw();
    const Bitmap shot = m_Host->Screenshot();

    ASSERT_EQ(Vec2(shot.width, shot.height), Screen::Size());
    EXPECT_EQ(shot.At(539, 959), kRed);
    EXPECT_EQ(shot.At(540, 959), kBlue);
    EXPECT_EQ(shot.At(539, 960), kBlue);
}

TEST_F(CameraDrawingTest, TheViewGoesIntoASmallTextureAndThroughAJpeg) {
    auto& target = Resources::Create<RenderTexture>(270, 480);
    auto& capture = Resources::Create<Texture>(Bitmap::Filled(1, 1, Bitmap::Format::Rgb, {}));
    Camera::Main()->SetTargetTexture(target);
    Camera::Main()->Render();
    target.ReadInto(capture);

    // At a quarter of the size the wall ends at x = 135 and y = 240. The samples lie about 15
    // pixels to either side, clear of the JPEG blocks in which both colours mix.
    const Bitmap preview = DecodeImage(EncodeJpeg(capture.Pixels(), 75));
    ASSERT_EQ(Vec2(preview.width, preview.height), target.Size());
    EXPECT_THAT(preview.At(120, 225), IsColor(kRed, 0.03F));
    EXPECT_THAT(preview.At(150, 225), IsColor(kBlue, 0.03F));
    EXPECT_THAT(preview.At(120, 255), IsColor(kBlue, 0.03F));

    EXPECT_EQ(m_Host->Screenshot().At(0, 0), Color::Black());
    Camera::Main()->SetTargetTexture(nullptr);
    EXPECT_EQ(m_Host->Screenshot().At(0, 0), kRed);
}

}  // namespace
}  // namespace Testing
