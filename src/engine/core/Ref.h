#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"

namespace Engine {
namespace Detail {

[[noreturn]] void ThrowMissingReference(const std::type_info& type, bool wasDestroyed);

}

/// A handle to an engine object that tests false once the object is gone and throws when followed then.
/// T is a class derived from `Object`, or an interface that such a class implements. It only has to be declared,
/// not defined, where a `Ref` is stored, copied, compared or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_Handle(object ? HandleOf(*object) : Handle()) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& object) : Ref(static_cast<T*>(&object)) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : m_Handle(other.GetHandle()) {}

    explicit operator bool() const { return HandleTable::Find(m_Handle) != nullptr; }

    /// Whether it was given an object, whatever has become of that.
    bool IsSet() const { return m_Handle != Handle(); }

    /// The object, or null.
    T* Get() const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(HandleTable::Find(m_Handle));
        } else {
            return dynamic_cast<T*>(HandleTable::Find(m_Handle));
        }
    }

    T& operator*() const {
        T* object = Get();
        if (!object) Detail::ThrowMissingReference(typeid(T), IsSet());
        return *object;
    }
    T* operator->() const { return &**this; }

    /// The same object as a U, or none when it is not one.
    template <class U>
    Ref<U> As() const {
        return Cast<U>(HandleTable::Find(m_Handle));
    }

    Handle GetHandle() const { return m_Handle; }

    /// Equality is identity, and stays so when the object is gone: a `Ref` is a stable key.
    friend bool operator==(const Ref&, const Ref&) = default;
    friend bool operator==(const Ref& ref, std::nullptr_t) { return !ref; }

private:
    static Handle HandleOf(T& object) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return object.GetHandle();
        } else {
            return dynamic_cast<const Object&>(object).GetHandle();
        }
    }

    Handle m_Handle;
};

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    size_t operator()(const Engine::Ref<T>& ref) const noexcept { return ref.GetHandle().index; }
};
