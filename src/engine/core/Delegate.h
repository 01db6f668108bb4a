#pragma once

#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/Owner.h"

namespace Engine {

/// What calling something that may be skipped gives: whether it ran, or its result if it did.
template <class R>
using CallResult = std::conditional_t<std::is_void_v<R>, bool, std::optional<R>>;

namespace Detail {

template <class R, class Function, class... Args>
CallResult<R> CallWhileOwned(const Owner& owner, const Function& function, Args&&... args) {
    const Owner::Pin pin = owner.Hold();
    if (!pin) return {};
    if constexpr (std::is_void_v<R>) {
        function(std::forward<Args>(args)...);
        return true;
    } else {
        return function(std::forward<Args>(args)...);
    }
}

}  // namespace Detail

template <class Signature>
class Delegate;

/// A handler that can be found again: an object and one of its methods. It never allocates, two made alike are
/// equal, and it is skipped once its object is gone. `Bind` makes one.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    using Thunk = R (*)(void*, Args...);

    Delegate() = default;
    Delegate(void* target, Thunk thunk, Owner owner) : m_Target(target), m_Thunk(thunk), m_Owner(std::move(owner)) {}

    /// False when empty or when the object is gone.
    explicit operator bool() const { return m_Thunk && m_Owner.IsAlive(); }

    /// The handler may destroy or overwrite this delegate: nothing of it is read once the call has begun.
    CallResult<R> operator()(Args... args) const {
        if (!m_Thunk) return {};
        return Detail::CallWhileOwned<R>(m_Owner, m_Thunk, m_Target, std::forward<Args>(args)...);
    }

    friend bool operator==(const Delegate&, const Delegate&) = default;

    void* Target() const { return m_Target; }
    Thunk GetThunk() const { return m_Thunk; }
    const Owner& GetOwner() const { return m_Owner; }

private:
    void* m_Target = nullptr;
    Thunk m_Thunk = nullptr;
    Owner m_Owner = Owner::None();
};

namespace Detail {

template <auto Function, class = decltype(Function)>
struct Binder;

template <auto Method, class C, class R, class... Args>
struct MethodBinder {
    using Class = C;
    using Type = Delegate<R(Args...)>;
    static R Thunk(void* target, Args... args) {
        return (static_cast<C*>(target)->*Method)(std::forward<Args>(args)...);
    }
};

template <auto Method, class C, class R, class... Args>
struct Binder<Method, R (C::*)(Args...)> : MethodBinder<Method, C, R, Args...> {};

template <auto Method, class C, class R, class... Args>
struct Binder<Method, R (C::*)(Args...) const> : MethodBinder<Method, C, R, Args...> {};

template <auto Function, class R, class... Args>
struct Binder<Function, R (*)(Args...)> {
    using Type = Delegate<R(Args...)>;
    static R Thunk(void*, Args... args) { return Function(std::forward<Args>(args)...); }
};

}  // namespace Detail

/// A method of a plain object that lives as long as `owner` does, such as one of its members.
template <auto Method, class T>
auto Bind(T* target, Owner owner) {
    using Binder = Detail::Binder<Method>;
    return typename Binder::Type(static_cast<typename Binder::Class*>(target), &Binder::Thunk, std::move(owner));
}

/// A method of an engine object or of an `enable_shared_from_this` object: `Bind<&Shop::OnOpen>(this)`.
template <auto Method, class T>
auto Bind(T* target) {
    return Bind<Method>(target, Owner(target));
}

/// A free or static function.
template <auto Function>
auto Bind() {
    using Binder = Detail::Binder<Function>;
    return typename Binder::Type(nullptr, &Binder::Thunk, Owner::None());
}

}  // namespace Engine
