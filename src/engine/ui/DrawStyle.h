#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

class SceneNode;

/// What a graphic inherits from the nodes above it when it is drawn. Distances are pixels of the screen.
struct DrawStyle {
    Color tint = Color::White();
    bool isMuted = false;
    std::optional<Rect> clip;
    /// How far from their places the graphics are drawn. They are still hit where they really are.
    Vec2 offset{0};
    /// A node further down, from which on `shift` is added to the offset.
    const SceneNode* shiftedNode = nullptr;
    Vec2 shift{0};
};

/// A behaviour that, while enabled, changes how the graphics on and below its node look without touching them.
class IDrawStyler {
public:
    virtual ~IDrawStyler() = default;
    virtual void Restyle(DrawStyle& style) const = 0;
};

}  // namespace Engine
