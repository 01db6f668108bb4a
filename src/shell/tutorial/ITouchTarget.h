#pragma once

#include "engine/ui/Graphic.h"
#include "events/Namespaces.h"

namespace Tutorials {

/// What the tutorial needs of a board slot in order to keep the player's finger off it.
class ITouchTarget {
public:
    virtual ~ITouchTarget() = default;

    /// The graphic by which it is touched.
    virtual Ref<Graphic> Raycaster() const = 0;
};

}  // namespace Tutorials
