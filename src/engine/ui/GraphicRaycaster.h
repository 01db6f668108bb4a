#pragma once

#include <optional>

#include "engine/scene/SceneBehaviour.h"

namespace Engine {

class Graphic;

/// Lets the pointer hit the graphics on and below its node, usually that of a canvas. A graphic goes by the nearest
/// raycaster above it, so a nested canvas needs its own only to be switched apart from the rest. With none, or with
/// that one disabled, the pointer goes through.
class GraphicRaycaster final : public SceneBehaviour {
public:
    /// The graphic that a press at this point of the screen would hit, or none.
    static Ref<Graphic> TopmostAt(Vec2 screenPoint);
};

/// A point of the screen in a node's own space; none when the node is scaled or turned to nothing.
std::optional<Vec2> ScreenToLocal(const Transform& transform, Vec2 screenPoint);

/// Whether a node's rectangle covers a point of the screen.
bool ContainsScreenPoint(const Transform& transform, Vec2 screenPoint);

}  // namespace Engine
