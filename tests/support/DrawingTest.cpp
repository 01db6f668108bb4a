/*
 * Adds a display to the engine under test: the base has already launched a host without one, so
 * the constructor sets the option and launches again.
 */
#include "support/DrawingTest.h"

#include <utility>

namespace Testing {

using namespace Engine;

DrawingTest::DrawingTest(std::function<void(TypeRegistry&)> registerTypes, const DisplayOptions& display)
    : EngineTest(std::move(registerTypes)), m_Display(display) {
    m_Options.display = &m_Display;
    Relaunch();
}

DrawingTest::~DrawingTest() {
    // The host holds options that point to m_Display, which is destroyed before the members of the
    // base, so the host has to go first.
    m_Host.reset();
}

Color DrawingTest::PixelAt(const Bitmap& screenshot, int x, int y) {
    // Bitmap rows count from the top: at a height of 100, y = 0 is row 99.
    return screenshot.At(x, screenshot.height - 1 - y);
}

}  // namespace Testing
