#pragma once

#include <cstddef>
#include <memory>
#include <typeinfo>
#include <vector>

#include "items/components/ItemComponent.h"

namespace BoardManagement::inline Components {

/// The components of a template or an item, in order. A copy of the collection shares them.
///
/// Content writes it as a list: `[ChainMember: {level: 2}, Draggable]`.
class ComponentCollection {
public:
    using Element = std::shared_ptr<ItemComponent>;

    static void Describe(TypeInfo<ComponentCollection>& type);

    ComponentCollection() = default;
    explicit ComponentCollection(const std::vector<Element>& components);

    size_t Count() const { return m_Components.size(); }
    auto begin() const { return m_Components.begin(); }
    auto end() const { return m_Components.end(); }

    /// A position outside the list throws `std::out_of_range`, and a null component `MissingReferenceError`.
    const Element& operator[](size_t index) const { return m_Components.at(index); }
    void Set(size_t index, Element component);
    void Insert(size_t index, Element component);
    void Add(Element component);
    void RemoveAt(size_t index);
    void Clear() { m_Components.clear(); }

    /// These go by identity. -1 when it is not here.
    int IndexOf(const ItemComponent& component) const;
    bool Contains(const ItemComponent& component) const { return IndexOf(component) >= 0; }
    bool Remove(const ItemComponent& component);

    /// The first that is a T, which may be a base class or a role; or null.
    template <class T>
    std::shared_ptr<T> FindKind() const {
        for (const Element& component : m_Components) {
            if (T* match = dynamic_cast<T*>(component.get())) return {component, match};
        }
        return nullptr;
    }

    /// The first of exactly this class, or null.
    Element FindClass(const std::type_info& exact) const;

    /// Those that `overrides` has no component of the same class for.
    ComponentCollection NotOverriddenBy(const ComponentCollection& overrides) const;
    void Append(const ComponentCollection& more);

private:
    std::vector<Element> m_Components;
};

}  // namespace BoardManagement::inline Components
