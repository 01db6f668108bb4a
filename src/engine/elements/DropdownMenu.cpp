/*
 * Keeps menu entries in the order they were added and runs one by name; of two with the same name,
 * only the first can be chosen this way.
 */
#include "engine/elements/DropdownMenu.h"

#include <algorithm>
#include <utility>

namespace Engine::Elements {

void DropdownMenu::AppendAction(std::string name, std::function<void()> action) {
    m_Entries.push_back({std::move(name), std::move(action)});
}

bool DropdownMenu::Choose(std::string_view name) const {
    const auto entry = std::ranges::find(m_Entries, name, &Entry::name);
    if (entry == m_Entries.end()) return false;
    // An entry without an action still counts as found, so the result is true though nothing runs.
    if (entry->action) entry->action();
    return true;
}

}  // namespace Engine::Elements
