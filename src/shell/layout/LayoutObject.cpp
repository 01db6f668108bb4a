/*
 * Registers its rectangle with the `LayoutEngine` while it is enabled, and works out a position
 * from the corners at each request, so that the answer follows a rectangle that moves.
 */
#include "shell/layout/LayoutObject.h"

#include "engine/content/TypeInfo.h"
#include "shell/layout/LayoutEngine.h"

namespace UI {

void LayoutObject::Describe(TypeInfo<LayoutObject>& type) {
    type.Field("Id", &LayoutObject::m_Id);
}

Vec3 LayoutObject::PositionAt(Vec2 anchor) const {
    const auto [bottomLeft, topLeft, topRight, bottomRight] = GetTransform().WorldCorners();
    return {Rect::Between(bottomLeft, topRight).PointAt(anchor), 0};
}

void LayoutObject::OnEnable() {
    LayoutEngine::OnLayoutObjectCreated(*this);
}

void LayoutObject::OnDisable() {
    LayoutEngine::OnLayoutObjectDestroyed(*this);
}

}  // namespace UI
