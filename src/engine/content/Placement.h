#pragma once

#include "engine/content/ContentValue.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// Applies a node's `rect` to its transform. What it does not name stays as it is.
void ReadPlacement(const ContentValue& rect, Transform& transform);

}  // namespace Engine
