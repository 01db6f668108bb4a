/*
 * Works out a camera position in two steps: it merges the bounds of the sprite renderers into one
 * box, then backs away from the box's centre against the view direction. The distance is the
 * largest of what the width needs, what the height needs and the given minimum.
 */
#include "framework/presentation/CameraFit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/graphics/SpriteRenderer.h"

namespace OrrinCommon::inline Presentation {

Vec3 CameraFit::GetFitPosition(const Camera& camera, const Quat& rotation, std::span<const Ref<SceneNode>> nodes,
                               float percentPadding, float minDistance) {
    // Empty until the first renderer is found, so that no default box at the origin is merged in.
    std::optional<Bounds> box;
    for (const Ref<SceneNode> node : nodes) {
        for (const Ref<SpriteRenderer> renderer : node->GetComponentsInChildren<SpriteRenderer>()) {
            const Bounds bounds = renderer->GetBounds();
            if (box) {
                box->Encapsulate(bounds);
            } else {
                box = bounds;
            }
        }
    }
    if (!box) throw std::invalid_argument("There is no renderer to fit the camera to");

    const Vec3 size = box->Size();
    const Vec3 right = rotation * Vec3(1, 0, 0);
    const Vec3 up = rotation * Vec3(0, 1, 0);
    const Vec3 forward = rotation * Vec3(0, 0, 1);
    const float halfHeight = std::tan(glm::radians(camera.FieldOfView()) / 2);

    // With a size of 10 across, an aspect of 2, a 90 degree field of view and a padding of 1, this
    // gives 10 / 2 * 0.5 / 1 = 2.5.
    const float across = std::abs(glm::dot(size, right)) / camera.Aspect() * percentPadding * 0.5F / halfHeight;
    const float upright = std::abs(glm::dot(size, up)) * percentPadding * 0.5F / halfHeight;
    return box->Center() - forward * std::max({minDistance, across, upright});
}

Vec3 CameraFit::GetFitPosition(const Camera& camera, const Quat& rotation, SceneNode& node, float percentPadding,
                               float minDistance) {
    const std::array nodes{Ref<SceneNode>(&node)};
    return GetFitPosition(camera, rotation, nodes, percentPadding, minDistance);
}

}  // namespace OrrinCommon::inline Presentation
