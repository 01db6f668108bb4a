#pragma once

#include <string>

#include "engine/elements/Element.h"
#include "engine/elements/Label.h"

namespace BoardManagement::ItemDesigner::Runtime {

/// The bold title of a group of the item designer's fields.
class Header final : public Engine::Elements::Element {
public:
    explicit Header(std::string text);

    Engine::Elements::Label& GetLabel() const { return *m_Label; }

private:
    Engine::Elements::Label* m_Label;
};

}  // namespace BoardManagement::ItemDesigner::Runtime
