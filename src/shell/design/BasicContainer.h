#pragma once

#include "engine/elements/Element.h"

namespace EditorUIControls {

/// The plain box of the authoring tools' windows, styled by its class "basic-container".
class BasicContainer final : public Engine::Elements::Element {
public:
    static constexpr const char* kClass = "basic-container";

    BasicContainer() { AddToClassList(kClass); }
};

}  // namespace EditorUIControls
