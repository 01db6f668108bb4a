/*
 * Checks that a safe area fitter keeps its rectangle inside the unsafe margins of the screen. One
 * test covers a fitter that updates all the time, the other two fitters that look for changes only
 * now and then. Each sets up the screen, lets time pass and compares world edges.
 */
#include <string>

#include "engine/device/Screen.h"
#include "engine/ui/Image.h"
#include "shell/layout/LayoutTest.h"

namespace UI {
namespace {

class SafeAreaTest : public LayoutTest {
protected:
    // Safe starts small and off its place, so the expected edges can come only from a fit.
    static void AddCanvas(const std::string& name, bool alwaysUpdate) {
        AddScene(fmt::format(R"(
- name: {}
  components: [Canvas, SafeArea: {{m_SafeAreaTransform: ./Safe, m_AlwaysUpdate: {}}}]
  children: [{{name: Safe, rect: {{position: [5, 5], size: 70}}, components: [Image]}}]
)",
                             name, alwaysUpdate),
                 name);
    }
};

// Fields left out of Configure take their defaults, so the second call also drops the top and
// bottom margins of the first. The right edge is then 2400 - 100 = 2300.
TEST_F(SafeAreaTest, FitsAtOnceAndFollowsInTheNextFrame) {
    Screen::Configure({.height = 2400, .unsafe = {.top = 120, .bottom = 100}});
    AddCanvas("Hud", true);
    EXPECT_THAT(EdgesOf("Hud/Safe"), Near(0, 100, 1080, 2280));
    EXPECT_FALSE(Get<Image>("Hud/Safe").Enabled());

    Screen::Configure({.width = 2400, .height = 1080, .unsafe = {.left = 120, .right = 100}});
    Step();
    EXPECT_THAT(EdgesOf("Hud/Safe"), Near(120, 0, 2300, 1080));
}

// The change comes at 0.6 s, is still unnoticed at 1.4 s and has been applied by 1.6 s. Two
// canvases are used because a check that marked the change as seen after the first fit would leave
// the second behind.
TEST_F(SafeAreaTest, EveryFitterThatOnlyChecksNoticesAChangeWithinASecond) {
    AddCanvas("Hud", false);
    AddCanvas("Shop", false);
    Play(0.6);
    Screen::Configure({.unsafe = {.top = 120}});
    Play(0.8);
    EXPECT_THAT(EdgesOf("Hud/Safe"), Near(0, 0, 1080, 1920));
    Play(0.2);
    EXPECT_THAT(EdgesOf("Hud/Safe"), Near(0, 0, 1080, 1800));
    EXPECT_THAT(EdgesOf("Shop/Safe"), Near(0, 0, 1080, 1800));
}

}  // namespace
}  // namespace UI
