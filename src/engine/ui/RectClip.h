#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "engine/ui/DrawStyle.h"

namespace Engine {

/// Confines the maskable graphics on and below its node to the upright box around its rectangle, for the eye and for
/// the pointer.
class RectClip final : public SceneBehaviour, public IDrawStyler {
public:
    void Restyle(DrawStyle& style) const override {
        const Rect bounds = GetTransform().WorldBounds();
        style.clip = style.clip ? style.clip->Intersection(bounds) : bounds;
    }
};

}  // namespace Engine
