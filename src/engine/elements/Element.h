#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/elements/DropdownMenu.h"

namespace Engine::Elements {

/// How an element lies across its parent's cross axis. Unset, the parent decides.
enum class Align { Auto, FlexStart, Center, FlexEnd, Stretch };

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

/// An element's inline style. What is unset comes from its style classes.
struct Style {
    std::optional<float> width;
    std::optional<float> height;
    std::optional<float> minWidth;
    std::optional<float> maxWidth;
    std::optional<float> minHeight;
    std::optional<float> maxHeight;
    std::optional<Color> backgroundColor;
    std::optional<Align> alignSelf;
    std::optional<FontStyle> fontStyle;
};

/// One element of the authoring tools' interface: a tree of boxes with style classes, which the tools build in code and
/// tests look into. The game never draws it. A parent owns its children; an element can be neither copied nor moved,
/// so that the callbacks of its own children may hold on to it.
class Element {
public:
    Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
    virtual ~Element() = default;

    Style& GetStyle() { return m_Style; }
    const Style& GetStyle() const { return m_Style; }

    void AddToClassList(std::string_view name);
    void RemoveFromClassList(std::string_view name);
    bool ClassListContains(std::string_view name) const;
    std::span<const std::string> ClassList() const { return m_Classes; }

    /// Into the content container, which is the element itself unless it says otherwise. Throws
    /// `std::invalid_argument` for no element.
    Element& Add(std::unique_ptr<Element> child);
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return static_cast<T&>(Add(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    /// Removes the content container's children.
    void Clear();

    /// Where `Add` puts children.
    virtual Element& ContentContainer() { return *this; }

    /// The element's own children, not those of its content container.
    std::span<const std::unique_ptr<Element>> Hierarchy() const { return m_Children; }
    size_t ChildCount() const { return m_Children.size(); }
    /// Throws `std::out_of_range` past the last.
    Element& ChildAt(size_t index) const { return *m_Children.at(index); }
    Element* Parent() const { return m_Parent; }

    /// This element and all below it, parents first, that are a T.
    template <class T = Element>
    std::vector<T*> Query() {
        std::vector<T*> found;
        Visit([&found](Element& element) {
            if (auto* each = dynamic_cast<T*>(&element)) found.push_back(each);
        });
        return found;
    }

    /// The context-menu gesture, a right click or a long press, builds a menu through `populate` and shows it.
    void SetContextMenu(std::function<void(DropdownMenu&)> populate) { m_PopulateContextMenu = std::move(populate); }
    /// What the gesture does. Without a context menu of its own the element passes it to its parent.
    void OpenContextMenu();

    /// Shows a menu below the element, in place of one that it showed before.
    void ShowMenu(DropdownMenu menu) { m_ShownMenu = std::move(menu); }
    /// None when no menu is open.
    const DropdownMenu* ShownMenu() const { return m_ShownMenu ? &*m_ShownMenu : nullptr; }
    /// Closes the shown menu and runs the action of its first entry of that name. Returns whether there was one.
    bool ChooseFromMenu(std::string_view name);
    void CloseMenu() { m_ShownMenu.reset(); }

private:
    void Visit(const std::function<void(Element&)>& visit);

    Style m_Style;
    std::vector<std::string> m_Classes;
    std::vector<std::unique_ptr<Element>> m_Children;
    Element* m_Parent = nullptr;
    std::function<void(DropdownMenu&)> m_PopulateContextMenu;
    std::optional<DropdownMenu> m_ShownMenu;
};

}  // namespace Engine::Elements
