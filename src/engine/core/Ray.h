#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// A half-line in the world.
struct Ray {
    Vec3 origin{0};
    /// Of length 1.
    Vec3 direction{0, 0, 1};
};

}  // namespace Engine
