#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Transform.h"
#include "shell/ShellTest.h"

namespace UI {

/// Counts what would make a layout group or a label on its node rebuild.
class RectWatcher final : public SceneBehaviour {
public:
    int changes = 0;

private:
    void OnRectChanged() override { ++changes; }
};

class LayoutTest : public Testing::ShellTest<RectWatcher> {
protected:
    static Transform& At(std::string_view path) { return Node(path).GetTransform(); }

    /// The left, bottom, right and top edge in the world.
    static std::array<float, 4> EdgesOf(std::string_view path) {
        const Rect bounds = At(path).WorldBounds();
        return {bounds.x, bounds.y, bounds.Max().x, bounds.Max().y};
    }

    static auto Near(float left, float bottom, float right, float top) {
        return testing::Pointwise(testing::FloatNear(0.01F), std::array{left, bottom, right, top});
    }
};

}  // namespace UI
