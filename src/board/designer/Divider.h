#pragma once

#include "engine/elements/Element.h"

namespace BoardManagement::ItemDesigner::Runtime {

/// A faint line across its parent, between groups of the item designer's fields.
class Divider final : public Engine::Elements::Element {
public:
    enum class Orientation { Horizontal, Vertical };

    /// `size` is the line's thickness.
    Divider(Orientation orientation, float size);
};

}  // namespace BoardManagement::ItemDesigner::Runtime
