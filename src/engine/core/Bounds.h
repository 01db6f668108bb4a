#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// An upright box in the world, given by its two extreme corners.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    /// The smallest box around the points.
    template <class Points>
    static Bounds Around(const Points& points) {
        Bounds box{points[0], points[0]};
        for (const Vec3& point : points) box.Encapsulate(point);
        return box;
    }

    Vec3 Center() const { return (min + max) / 2.0F; }
    Vec3 Size() const { return max - min; }

    /// Grows to take the point in.
    void Encapsulate(const Vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Encapsulate(const Bounds& other) {
        Encapsulate(other.min);
        Encapsulate(other.max);
    }

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace Engine
