#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/elements/Button.h"
#include "engine/elements/Element.h"

namespace BoardManagement::ItemDesigner::Runtime {

/// A button that drops down a menu, on a click as on the context-menu gesture. The entries are asked for anew each
/// time, so that they follow what the designer has changed since.
class MenuButton final : public Engine::Elements::Element {
public:
    using Action = std::pair<std::string, std::function<void()>>;
    using ActionBuilder = std::function<std::vector<Action>()>;

    /// With `showSelected`, the button takes the name of each entry that is chosen.
    MenuButton(ActionBuilder builder, std::string text, bool showSelected);

    Engine::Elements::Button& GetButton() const { return *m_Button; }

private:
    void Populate(Engine::Elements::DropdownMenu& menu) const;

    ActionBuilder m_Builder;
    bool m_ShowSelected;
    /// Owned by this element, so its callbacks can never outlive it.
    Engine::Elements::Button* m_Button;
};

}  // namespace BoardManagement::ItemDesigner::Runtime
