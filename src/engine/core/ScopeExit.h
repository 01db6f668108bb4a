#pragma once

#include <utility>

namespace Engine {

/// Runs a function when the scope is left, by whichever way.
template <class Function>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Function function) : m_Function(std::move(function)) {}
    ~ScopeExit() { m_Function(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Function m_Function;
};

}  // namespace Engine
