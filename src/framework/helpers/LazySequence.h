#pragma once

#include <coroutine>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>

#include "framework/Framework.h"

namespace OrrinCommon {

/// One pass over a `LazySequence`: a coroutine that `co_yield`s the elements, and the iterator that pulls them.
template <class T>
class Walk {
public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    struct promise_type {
        Walk get_return_object() { return Walk(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        [[noreturn]] void unhandled_exception() const { throw; }

        std::suspend_always yield_value(const T& element) {
            current = std::addressof(element);
            return {};
        }

        const T* current = nullptr;
    };

    Walk(Walk&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Walk& operator=(Walk&& other) noexcept {
        std::swap(m_Handle, other.m_Handle);
        return *this;
    }
    ~Walk() {
        if (m_Handle) m_Handle.destroy();
    }

    const T& operator*() const { return *m_Handle.promise().current; }
    Walk& operator++() {
        m_Handle.resume();
        return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return m_Handle.done(); }

private:
    explicit Walk(std::coroutine_handle<promise_type> handle) : m_Handle(handle) {}

    std::coroutine_handle<promise_type> m_Handle;
};

/// An input range that works out its elements while it is walked, afresh on every walk. The standard views will not
/// do for that: they keep no state for a walk, and a filter remembers where its first walk began.
template <class T>
class LazySequence {
public:
    explicit LazySequence(std::function<Walk<T>()> begin) : m_Begin(std::move(begin)) {}

    /// The sequence must outlive the walk.
    Walk<T> begin() const {
        Walk<T> walk = m_Begin();
        ++walk;
        return walk;
    }
    static std::default_sentinel_t end() { return {}; }

private:
    std::function<Walk<T>()> m_Begin;
};

}  // namespace OrrinCommon
