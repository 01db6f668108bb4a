/*
 * Finds where a world ray first meets a collider by taking the ray into the node's own space, so
 * that `Intersect` deals only with an upright shape. The direction is not normalised after the
 * change of space. A distance found there therefore holds along the world ray as it is, whatever
 * the node's scale.
 */
#include "engine/scene/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/content/TypeInfo.h"

namespace Engine {

std::optional<float> Collider::Raycast(const Ray& ray, float maxDistance) const {
    const Mat4& localToWorld = GetTransform().LocalToWorld();
    // A node scaled to 0 on some axis has no inverse matrix, so its collider is never hit.
    const bool hasVolume = std::abs(glm::determinant(localToWorld)) > 0;
    if (!IsActiveAndEnabled() || !hasVolume) return std::nullopt;

    const Mat4 worldToLocal = glm::inverse(localToWorld);
    return Intersect(worldToLocal * Vec4(ray.origin, 1), worldToLocal * Vec4(ray.direction, 0), maxDistance);
}

void BoxCollider::Describe(TypeInfo<BoxCollider>& type) {
    type.Extends<Collider>();
    type.Field("center", &BoxCollider::m_Center);
    type.Field("size", &BoxCollider::m_Size);
}

std::optional<float> BoxCollider::Intersect(const Vec3& origin, const Vec3& step, float limit) const {
    const Vec3 toCenter = m_Center - origin;
    const Vec3 half = glm::abs(m_Size) / 2.0F;
    float enter = 0;
    float leave = limit;
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        // A ray parallel to these two faces never crosses them: it misses from outside and is not
        // limited by this axis from between them. It also must not reach the divisions below.
        if (step[axis] == 0) {
            if (std::abs(toCenter[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        // The near face is on the side that the ray comes from. With a centre 10 away, a half size
        // of 3 and a step of 2, it enters at (10 - 3) / 2 = 3.5 and leaves at (10 + 3) / 2 = 6.5.
        const float toNearFace = std::copysign(half[axis], -step[axis]);
        enter = std::max(enter, (toCenter[axis] + toNearFace) / step[axis]);
        leave = std::min(leave, (toCenter[axis] - toNearFace) / step[axis]);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace Engine
