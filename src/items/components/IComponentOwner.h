#pragma once

#include <concepts>
#include <memory>

#include "engine/content/Type.h"
#include "items/components/ComponentCollection.h"
#include "items/components/Roles.h"

namespace BoardManagement::inline Components {

/// The component lookups that templates and items share. The template forms go by kind, so T may be a base class or a
/// role. The forms that take a `Type` go by the exact class. Either way the first match counts.
class IComponentOwner {
public:
    virtual ~IComponentOwner() = default;

    /// Loop over a copy where the loop may add or remove components.
    virtual const ComponentCollection& Components() const = 0;

    /// Null when there is none.
    template <class T>
    std::shared_ptr<T> GetComponent() const {
        return Components().FindKind<T>();
    }
    std::shared_ptr<ItemComponent> GetComponent(const Type& type) const { return Components().FindClass(type.Id()); }

    template <class T>
    bool TryGetComponent(std::shared_ptr<T>& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }

    template <class T>
    bool HasComponent() const {
        return GetComponent<T>() != nullptr;
    }
    bool HasComponent(const Type& type) const { return GetComponent(type) != nullptr; }

    /// Appends one with its default values, unless there is a match already. Gives the one or the other.
    template <std::derived_from<ItemComponent> T>
    std::shared_ptr<T> AddComponent() {
        std::shared_ptr<T> component = GetComponent<T>();
        if (!component) Add(component = std::make_shared<T>());
        return component;
    }
    /// Throws `InvalidCastError` for a class that is no item component.
    std::shared_ptr<ItemComponent> AddComponent(const Type& type) {
        std::shared_ptr<ItemComponent> component = GetComponent(type);
        if (!component) Add(component = type.CreateShared<ItemComponent>());
        return component;
    }

    template <class T>
    void RemoveComponent() {
        if (const auto component = std::dynamic_pointer_cast<ItemComponent>(GetComponent<T>())) Remove(*component);
    }
    void RemoveComponent(const Type& type) {
        if (const auto component = GetComponent(type)) Remove(*component);
    }

    bool IsSource() const { return HasComponent<IItemSource>(); }
    /// Whether it is a source with a drop table.
    bool IsPureSource() const { return HasComponent<IDropTable>(); }

private:
    /// The component outlives both calls.
    virtual void Add(const std::shared_ptr<ItemComponent>& component) = 0;
    virtual void Remove(ItemComponent& component) = 0;
};

}  // namespace BoardManagement::inline Components
