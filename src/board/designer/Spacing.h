#pragma once

#include "engine/elements/Element.h"

namespace BoardManagement::ItemDesigner::Runtime {

/// An empty square that keeps the item designer's elements apart.
class Spacing final : public Engine::Elements::Element {
public:
    static constexpr float kDefaultSize = 16;

    explicit Spacing(float size = kDefaultSize) {
        Engine::Elements::Style& style = GetStyle();
        style.minHeight = style.maxHeight = style.minWidth = style.maxWidth = size;
    }
};

}  // namespace BoardManagement::ItemDesigner::Runtime
