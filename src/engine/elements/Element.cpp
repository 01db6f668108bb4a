/*
 * Builds and walks a tree of elements in which parents own their children, and routes context
 * menus through it. A menu request climbs to the nearest element that can populate one; that
 * element then holds the shown menu until it is chosen from, replaced or closed.
 */
#include "engine/elements/Element.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::Elements {

void Element::AddToClassList(std::string_view name) {
    // Names stay unique in the list, in the order they were first added.
    if (!ClassListContains(name)) m_Classes.emplace_back(name);
}

void Element::RemoveFromClassList(std::string_view name) {
    std::erase(m_Classes, name);
}

bool Element::ClassListContains(std::string_view name) const {
    return std::ranges::find(m_Classes, name) != m_Classes.end();
}

Element& Element::Add(std::unique_ptr<Element> child) {
    if (!child) throw std::invalid_argument("An element cannot hold a child that is not there");
    Element& container = ContentContainer();
    // The parent is the container, which may be a descendant of this element, so climbing from the
    // child passes through it.
    child->m_Parent = &container;
    return *container.m_Children.emplace_back(std::move(child));
}

void Element::Clear() {
    // Destroys the children, so pointers to them, such as those from `Query`, must not be used
    // afterwards.
    ContentContainer().m_Children.clear();
}

void Element::OpenContextMenu() {
    if (!m_PopulateContextMenu) {
        if (m_Parent) m_Parent->OpenContextMenu();
        return;
    }
    DropdownMenu menu;
    m_PopulateContextMenu(menu);
    ShowMenu(std::move(menu));
}

bool Element::ChooseFromMenu(std::string_view name) {
    if (!m_ShownMenu) return false;
    // The action may open another menu here, so this one is closed first.
    const DropdownMenu menu = *std::exchange(m_ShownMenu, std::nullopt);
    // Runs from the local menu, which stays alive even if the action shows or closes a menu on
    // this element.
    return menu.Choose(name);
}

void Element::Visit(const std::function<void(Element&)>& visit) {
    visit(*this);
    // Walks the element's own children, not the content container's, so the parts around a
    // container are reached too. `visit` must not add or remove children of an element being
    // walked, as that would invalidate the loop.
    for (const std::unique_ptr<Element>& child : m_Children) child->Visit(visit);
}

}  // namespace Engine::Elements
