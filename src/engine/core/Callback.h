#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Delegate.h"

namespace Engine {

template <class Signature>
class Callback;

/// A closure that is kept for later and skipped once its owner is gone: `{this, [this] { Close(); }}`.
/// A closure that captures anything does not convert without an owner, so a bare `this` cannot be stored by accident.
/// Captures of up to two pointers or `Ref`s allocate nothing.
template <class R, class... Args>
class Callback<R(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(Owner owner, std::function<R(Args...)> function)
        : m_Owner(std::move(owner)), m_Function(std::move(function)) {}

    template <class Function>
    requires std::is_empty_v<Function> && std::is_invocable_r_v<R, Function, Args...> Callback(Function function)
        : m_Function(function) {}

    Callback(const Delegate<R(Args...)>& delegate) : m_Owner(delegate.GetOwner()) {
        if (!delegate.GetThunk()) return;
        m_Function = [target = delegate.Target(), thunk = delegate.GetThunk()](Args... args) {
            return thunk(target, std::forward<Args>(args)...);
        };
    }

    /// False when empty or when the owner is gone.
    explicit operator bool() const { return m_Function && m_Owner.IsAlive(); }

    /// Whether it was given a closure, whatever has become of the owner.
    bool IsSet() const { return static_cast<bool>(m_Function); }

    /// The callback must stay where it is until the call returns. Where the closure could replace or free it, call a
    /// copy or move it out first.
    CallResult<R> operator()(Args... args) const {
        if (!m_Function) return {};
        return Detail::CallWhileOwned<R>(m_Owner, m_Function, std::forward<Args>(args)...);
    }

private:
    Owner m_Owner = Owner::None();
    std::function<R(Args...)> m_Function;
};

using Action = Callback<void()>;

}  // namespace Engine
