#pragma once

#include "engine/scene/Transform.h"
#include "events/Namespaces.h"

namespace Utility::RectTransformExtensions {

void StretchToParent(RectTransform& rect);
/// Centres the pivot and both anchors, and keeps the size.
void CenterPivot(RectTransform& rect);
/// Keeps an unscaled, upright rectangle where it is. A missing one is ignored.
void SetPivot(Ref<RectTransform> rect, Vec2 pivot);

}  // namespace Utility::RectTransformExtensions
