#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Elements {

/// The entries of a menu that drops down from an element, each a name and what choosing it does.
class DropdownMenu {
public:
    struct Entry {
        std::string name;
        std::function<void()> action;
    };

    void AppendAction(std::string name, std::function<void()> action);
    std::span<const Entry> Entries() const { return m_Entries; }

    /// Runs the action of the first entry of that name. Returns whether there was one.
    bool Choose(std::string_view name) const;

private:
    std::vector<Entry> m_Entries;
};

}  // namespace Engine::Elements
