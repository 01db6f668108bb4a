#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/content/Type.h"

namespace Engine {

/// The description of T. TypeInfo.h defines it.
template <class T>
const Type& TypeOf();

/// The classes that content can name and that can be cloned. Each layer has one function that adds its own.
class TypeRegistry {
public:
    static TypeRegistry& Get();

    template <class... Classes>
    void Add() {
        (Register(TypeOf<Classes>()), ...);
    }

    /// In the order they were added.
    std::span<const Type* const> All() const { return m_Types; }
    const Type* Find(std::string_view name) const;

    /// The description of an object's exact class. Throws when that class has not been added.
    template <class T>
    const Type& Of(const T& object) const {
        return OfClass(typeid(object));
    }

    /// The class that content names at `where`, which must be a Base that can be made.
    template <class Base>
    const Type& Require(std::string_view name, const ContentValue& where) const {
        return Require(name, typeid(Base), where);
    }

private:
    void Register(const Type& type);
    const Type& OfClass(const std::type_info& id) const;
    const Type& Require(std::string_view name, const std::type_info& base, const ContentValue& where) const;

    std::vector<const Type*> m_Types;
    std::map<std::string, const Type*, std::less<>> m_ByName;
    std::unordered_map<std::type_index, const Type*> m_ById;
};

/// A class with its fields, as content writes it: "Draggable" or "ChainMember: {level: 2}".
struct TaggedValue {
    static TaggedValue From(const ContentValue& value);

    std::string_view className;
    ContentValue fields;
};

}  // namespace Engine
