#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/content/Codec.h"
#include "engine/content/Type.h"
#include "engine/core/ClassName.h"

namespace Engine {

class Component;

/// What a class's `static void Describe(TypeInfo<Class>&)` fills in: the one account of its authored fields and
/// bindable operations. A class that adds nothing to its base needs no `Describe` of its own.
template <class T>
class TypeInfo {
public:
    /// Takes over the description of a base class or an interface. It comes first, and may be left out where the base
    /// is `SceneBehaviour` or `DataAsset`.
    template <class Base>
    void Extends() {
        m_Type.Inherit(TypeOf<Base>(), &Upcast<Base>);
    }

    /// The name that content uses, where the class's own will not do, as for an instance of a template.
    void SetName(std::string name) { m_Type.m_Name = std::move(name); }

    /// The default is what the constructor gives. Marks for the authoring tools can be added to the result.
    template <class Value, class Class>
    Marks& Field(std::string_view name, Value Class::*member) {
        const auto locate = [member](void* instance) -> void* { return &(static_cast<T*>(instance)->*member); };
        return m_Type.AddField(name, ValueTypeOf<Value>(), locate);
    }

    /// One name may be given to several methods with different parameters. A constant in the content goes to the
    /// first that can read it, so give a whole number before a number, and a text last.
    template <class Result, class Class, class... Parameter>
    void Operation(std::string_view name, Result (Class::*method)(Parameter...)) {
        AddOperation<std::remove_cvref_t<Parameter>...>(name, method);
    }

    template <class Result, class Class, class... Parameter>
    void Operation(std::string_view name, Result (Class::*method)(Parameter...) const) {
        AddOperation<std::remove_cvref_t<Parameter>...>(name, method);
    }

    /// Lets content write a scalar or a list where the map of fields would stand.
    void Shorthand(void (*read)(const ContentValue& value, T& out)) {
        m_Type.m_ReadShorthand = [read](const ContentValue& value, void* out) { read(value, *static_cast<T*>(out)); };
    }

    Marks& ClassMarks() { return m_Type.m_Marks; }

private:
    friend const Type& TypeOf<T>();

    explicit TypeInfo(Type& type) : m_Type(type) {}

    static void Build(Type& type) {
        TypeInfo info(type);
        info.AddFactory();
        if constexpr (requires { &T::Describe; }) info.DescribeWith(&T::Describe);
        if constexpr (requires { typename T::CommonBase; }) {
            if constexpr (!std::is_same_v<T, typename T::CommonBase>) {
                if (!type.IsA(typeid(typename T::CommonBase))) info.Extends<typename T::CommonBase>();
            }
        }
        if constexpr (std::is_convertible_v<T*, Component*>) info.AddBase<Component>();
        if constexpr (std::is_convertible_v<T*, DataAsset*>) info.AddBase<DataAsset>();
    }

    template <class Described>
    void DescribeWith(void (*describe)(TypeInfo<Described>&)) {
        if constexpr (std::is_same_v<Described, T>) {
            describe(*this);
        } else {
            Extends<Described>();
        }
    }

    template <class Base>
    static void* Upcast(void* instance) {
        return static_cast<Base*>(static_cast<T*>(instance));
    }

    template <class Base>
    void AddBase() {
        m_Type.AddBase(typeid(Base), &Upcast<Base>);
    }

    void AddFactory() {
        if constexpr (std::derived_from<T, Object>) {
            m_Type.m_Accepts = [](Object& object) { return Cast<T>(&object) != nullptr; };
            if constexpr (std::is_default_constructible_v<T>) {
                m_Type.m_CreateObject = []() -> Object* { return new T(); };
            }
        } else if constexpr (std::is_polymorphic_v<T> && std::is_default_constructible_v<T>) {
            m_Type.m_CreateShared = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        }
    }

    template <class... Parameter, class Method>
    void AddOperation(std::string_view name, Method method) {
        static_assert(sizeof...(Parameter) <= 1, "A bindable operation takes one value or none");
        const ValueType* parameter = nullptr;
        ((parameter = &ValueTypeOf<Parameter>()), ...);
        const auto invoke = [method](Object& target, [[maybe_unused]] const void* argument) {
            (static_cast<T&>(target).*method)(*static_cast<const Parameter*>(argument)...);
        };
        m_Type.AddOperation(name, parameter, invoke);
    }

    Type& m_Type;
};

/// A description never changes, so it is made once and shared by all runs.
template <class T>
const Type& TypeOf() {
    static const Type type(typeid(T), &TypeInfo<T>::Build);
    return type;
}

}  // namespace Engine
