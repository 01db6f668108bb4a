/*
 * Hands the given values unchanged to the two wobble tweens, with this node's transform as the one
 * to scale. Both begin at the scale that the node has at the time of the call, and their
 * exceptions for a bad duration or threshold pass through.
 */
#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "shell/helpers/GlidexExtensions.h"

namespace Utility {

/// Plays the wobbles on its own node, for trying out their values.
class TestSquashAndStretch final : public SceneBehaviour {
public:
    void AreaBased(float targetScale, float duration, float frequency, float disturbance, float threshold,
                   float sharpness) {
        GlidexExtensions::GlideSquashAndStretchAreaBased(GetTransform(), targetScale, duration, frequency, disturbance,
                                                         threshold, sharpness);
    }

    // `introSmoothing` is a share: 0.25 of a duration of 2 eases in over half a second.
    void Separate(Vec2 targetScale, float duration, float frequency, float disturbance, float threshold,
                  float introSmoothing) {
        GlidexExtensions::GlideSquashAndStretch(GetTransform(), targetScale, duration, frequency, disturbance,
                                                threshold, introSmoothing);
    }
};

}  // namespace Utility
