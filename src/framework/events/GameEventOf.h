#pragma once

#include <type_traits>
#include <utility>

#include "framework/events/HandlerList.h"

namespace OrrinCommon::inline GameEvents {

/// How a handler takes a T: a number or a `Ref` by value, anything larger by reference.
template <class T>
using Passed = std::conditional_t<std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(void*), T, const T&>;

/// A plain typed event, such as a variable's change event. Its handlers run latest-added first.
template <class T>
class GameEventOf {
public:
    using Handler = Delegate<void(Passed<T>)>;

    /// Does nothing for a handler that is already listening.
    void AddListener(Handler handler) { m_Listeners.Add(std::move(handler)); }
    void RemoveListener(const Handler& handler) { m_Listeners.Remove(handler); }

    void Invoke(Passed<T> value) {
        m_Listeners.Raise(value, [](const std::exception& error) {
            Log::Error("Exception while looping through listeners: {}", Log::TextOf(error));
        });
    }

    /// The handlers are not told the sender.
    void Invoke(Ref<Object> /*sender*/, Passed<T> value) { Invoke(value); }

private:
    HandlerList<Passed<T>> m_Listeners;
};

}  // namespace OrrinCommon::inline GameEvents
