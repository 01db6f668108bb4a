/*
 * Wraps a button whose click and context-menu gesture both fill a menu through `Populate`, which
 * runs the builder each time.
 */
#include "board/designer/MenuButton.h"

namespace BoardManagement::ItemDesigner::Runtime {

using Engine::Elements::Button;
using Engine::Elements::DropdownMenu;

MenuButton::MenuButton(ActionBuilder builder, std::string text, bool showSelected)
    : m_Builder(std::move(builder)), m_ShowSelected(showSelected) {
    m_Button = &Add<Button>(std::function<void()>(), std::move(text));
    m_Button->SetClicked([this] {
        DropdownMenu menu;
        Populate(menu);
        m_Button->ShowMenu(std::move(menu));
    });
    m_Button->SetContextMenu([this](DropdownMenu& menu) { Populate(menu); });
}

void MenuButton::Populate(DropdownMenu& menu) const {
    // The builder's vector lives until the loop ends, so its actions can be moved into the
    // entries.
    for (auto& [name, action] : m_Builder()) {
        // Initialised captures, as clang before 16 cannot capture a structured binding.
        menu.AppendAction(name, [this, name = name, action = std::move(action)] {
            // The label changes before the action runs, so an action may still set another text.
            if (m_ShowSelected) m_Button->SetText(name);
            if (action) action();
        });
    }
}

}  // namespace BoardManagement::ItemDesigner::Runtime
