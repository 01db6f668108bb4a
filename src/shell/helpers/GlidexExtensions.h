#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Transform.h"
#include "events/Namespaces.h"

/// Tweens that follow no fixed path. The wobbles are filed under their transform and leave its z scale alone.
///
/// A wobble swings `frequency` radians a second, at first by the share `disturbance` of the target scale, and at the
/// end by the share `threshold` of that. Both throw `std::invalid_argument` unless the duration is positive and the
/// threshold lies between 0 and 1.
namespace Utility::GlidexExtensions {

/// To wherever the target is at each step. It is filed under nothing.
Tween GlideMoveDynamic(Transform& transform, Ref<Transform> target, float duration);

/// The height chases a swing, by `sharpness` a second, and the width keeps the area on its way to the target's. It
/// ends exactly on the target scale.
Tween GlideSquashAndStretchAreaBased(Transform& transform, float targetScale, float duration, float frequency,
                                     float disturbance, float threshold, float sharpness);

/// The axes swing against each other, the one that has more to grow outwards first. They ease into that over the share
/// `introSmoothing` of the duration.
Tween GlideSquashAndStretch(Transform& transform, Vec2 targetScale, float duration, float frequency, float disturbance,
                            float threshold, float introSmoothing);

inline Tween GlideSquashAndStretch(Transform& transform, float targetScale, float duration, float frequency,
                                   float disturbance, float threshold, float introSmoothing) {
    return GlideSquashAndStretch(transform, Vec2(targetScale), duration, frequency, disturbance, threshold,
                                 introSmoothing);
}

}  // namespace Utility::GlidexExtensions
