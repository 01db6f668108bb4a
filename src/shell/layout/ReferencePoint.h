#pragma once

#include <string>

#include "engine/content/TypeInfo.h"
#include "events/Namespaces.h"

namespace UI {

/// A point on the rectangle of a `LayoutObject`.
struct ReferencePoint {
    static void Describe(TypeInfo<ReferencePoint>& type) {
        type.Field("Id", &ReferencePoint::id);
        type.Field("Anchor", &ReferencePoint::anchor);
    }

    /// Empty for no point at all.
    std::string id;
    /// Fractions of the rectangle, from its bottom-left corner.
    Vec2 anchor{0.5F};
};

}  // namespace UI
