#pragma once

#include <functional>

#include "engine/graphics/Display.h"
#include "support/EngineTest.h"

namespace Testing {

/// A running engine that really draws, on a headless display. Its tests belong in tests/drawing.
class DrawingTest : public EngineTest {
protected:
    explicit DrawingTest(std::function<void(Engine::TypeRegistry&)> registerTypes = {},
                         const Engine::DisplayOptions& display = {.headless = true});
    ~DrawingTest() override;

    /// The pixel of a screenshot at a point of the screen, which is counted from the bottom.
    static Engine::Color PixelAt(const Engine::Bitmap& screenshot, int x, int y);

    Engine::Display m_Display;
};

}  // namespace Testing
