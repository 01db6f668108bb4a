#pragma once

#include <span>

#include "engine/graphics/Camera.h"
#include "framework/Framework.h"

namespace OrrinCommon::inline Presentation {

/// Where to put a perspective camera, turned by a given rotation, so that it frames some nodes.
class CameraFit {
public:
    /// The box around the sprite renderers on the nodes and their active descendants, seen from far enough along the
    /// rotated forward direction that its size across the rotated axes, times `percentPadding`, fills the field of
    /// view; and from no nearer than `minDistance`. Throws `std::invalid_argument` when they have no renderer at all.
    static Vec3 GetFitPosition(const Camera& camera, const Quat& rotation, std::span<const Ref<SceneNode>> nodes,
                               float percentPadding, float minDistance);
    static Vec3 GetFitPosition(const Camera& camera, const Quat& rotation, SceneNode& node, float percentPadding,
                               float minDistance);
};

}  // namespace OrrinCommon::inline Presentation
