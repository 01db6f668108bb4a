#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// Where something sits in a rectangle that it does not fill.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The shares of the free room that lie to the left of it and above it.
inline Vec2 LeadingShare(Alignment alignment) {
    constexpr int kPerRow = 3;
    const int index = static_cast<int>(alignment);
    return Vec2(index % kPerRow, index / kPerRow) / 2.0F;
}

}  // namespace Engine
