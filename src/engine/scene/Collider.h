#pragma once

#include <optional>

#include "engine/core/Ray.h"
#include "engine/scene/SceneBehaviour.h"

namespace Engine {

/// A solid shape that moves, turns and scales with its node, for rays to hit.
class Collider : public SceneBehaviour {
public:
    /// How far along the ray the shape begins, which is 0 from inside it. None when that is beyond `maxDistance`, when
    /// the ray misses, and while the collider is not enabled.
    std::optional<float> Raycast(const Ray& ray, float maxDistance) const;

private:
    /// The least t from 0 to `limit` for which `origin + t * step`, in the node's own space, lies in the shape.
    virtual std::optional<float> Intersect(const Vec3& origin, const Vec3& step, float limit) const = 0;
};

/// A box along its node's axes.
///
///     BoxCollider: {center: [0, 50, 0], size: [200, 100, 1]}
class BoxCollider final : public Collider {
public:
    static void Describe(TypeInfo<BoxCollider>& type);

private:
    std::optional<float> Intersect(const Vec3& origin, const Vec3& step, float limit) const override;

    Vec3 m_Center{0};
    Vec3 m_Size{1};
};

}  // namespace Engine
