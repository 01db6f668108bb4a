#pragma once

#include "engine/core/Callback.h"
#include "events/Namespaces.h"

namespace BoardManagement::ItemDesigner::inline Runtime {

/// What the item designer's windows tell each other.
class ItemDesignerEvents {
public:
    /// The tree of chains and templates is out of date. It is an empty action until a window sets it, so raising it is
    /// always safe.
    static Action& ItemTreeNeedsRefresh();
};

}  // namespace BoardManagement::ItemDesigner::inline Runtime
