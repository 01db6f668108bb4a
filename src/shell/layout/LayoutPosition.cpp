/*
 * Looks up the reference point in each pass of a solve and moves the node there.
 */
#include "shell/layout/LayoutPosition.h"

#include <utility>

#include "engine/content/TypeInfo.h"

namespace UI::inline Components {

void LayoutPosition::Describe(TypeInfo<LayoutPosition>& type) {
    type.Field("SelfAnchor", &LayoutPosition::m_SelfAnchor);
    type.Field("Point", &LayoutPosition::m_Point);
}

void LayoutPosition::Apply() {
    if (m_Point.id.empty()) return;
    Vec3 position;
    if (!LayoutEngine::TryGetPosition(m_Point, position)) {
        if (!std::exchange(m_IsPointLost, true)) Log::Message("ReferencePoint id not found: {}", m_Point.id);
        return;
    }
    // Finding the point again rearms the log, so a later loss is reported too.
    m_IsPointLost = false;
    GetTransform().SetPivot(m_SelfAnchor);
    GetTransform().SetPosition(position);
}

}  // namespace UI::inline Components
