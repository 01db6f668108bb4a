/*
 * Compares two canvases with the same reference resolution across a change of screen size: the
 * plain scaler follows the screen and proves that the change arrived, while the silent one keeps
 * its first factor.
 */
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "framework/FrameworkTest.h"
#include "framework/interface/SilentCanvasScaler.h"

namespace OrrinCommon {
namespace {

using SilentCanvasScalerTest = FrameworkTest<>;

TEST_F(SilentCanvasScalerTest, KeepsTheScaleOfItsFirstPassWhenTheScreenChanges) {
    AddScene(R"(
- {name: Silent, components: [Canvas: {}, SilentCanvasScaler: {referenceResolution: [540, 960]}]}
- {name: Plain, components: [Canvas: {}, CanvasScaler: {referenceResolution: [540, 960]}]}
)");
    // The first pass fixes the factor at 1080 / 540 = 2; the larger screen would give 2160 / 540 =
    // 4.
    Step();
    EXPECT_EQ(Get<Canvas>("Silent").ScaleFactor(), 2);

    Screen::Configure({.width = 2160, .height = 3840});
    Step();
    EXPECT_EQ(Get<Canvas>("Plain").ScaleFactor(), 4);
    EXPECT_EQ(Get<Canvas>("Silent").ScaleFactor(), 2);
    // Switching the component off and on must not count as a new first pass.
    Get<SilentCanvasScaler>("Silent").SetEnabled(false);
    Get<SilentCanvasScaler>("Silent").SetEnabled(true);
    EXPECT_EQ(Get<Canvas>("Silent").ScaleFactor(), 2);
}

}  // namespace
}  // namespace OrrinCommon
