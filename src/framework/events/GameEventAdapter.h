#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "engine/core/ClassName.h"
#include "framework/events/GameEvent.h"
#include "framework/events/GameEventOf.h"

namespace OrrinCommon::inline GameEvents {

template <class... Values>
using TypedEventListener = Delegate<void(Passed<Values>...)>;

/// The payload in which two or three values travel.
template <class... Values>
using ValueContainer = std::tuple<Values...>;

/// A view of an event asset whose payload is one, two or three values of known types. A typed listener that meets
/// another payload fails with `InvalidCastError`, which the event logs like any failure of a handler.
template <class... Values>
class GameEventAdapter final : public GameEventAdapterBase {
    static_assert(sizeof...(Values) >= 1 && sizeof...(Values) <= 3);

public:
    using Listener = TypedEventListener<Values...>;

    explicit GameEventAdapter(GameEvent& underlyingEvent) : m_UnderlyingEvent(underlyingEvent) {}

    /// Does nothing for a listener that has been added already.
    void AddListener(Listener listener) {
        std::erase_if(m_Wrappers, [](const auto& wrapper) { return !wrapper->listener; });
        if (std::ranges::count(m_Wrappers, listener, &Wrapper::listener) > 0) return;
        const auto& wrapper = m_Wrappers.emplace_back(std::make_shared<Wrapper>(std::move(listener)));
        m_UnderlyingEvent.AddListener(Bind<&Wrapper::InvokeTypedEvent>(wrapper.get(), wrapper));
    }

    void RemoveListener(const Listener& listener) {
        const auto wrapper = std::ranges::find(m_Wrappers, listener, &Wrapper::listener);
        if (wrapper == m_Wrappers.end()) return;
        m_UnderlyingEvent.RemoveListener(Bind<&Wrapper::InvokeTypedEvent>(wrapper->get(), *wrapper));
        m_Wrappers.erase(wrapper);
    }

    void Invoke(Passed<Values>... values) { m_UnderlyingEvent.Invoke(Payload(values...)); }

private:
    static constexpr bool kIsSingle = sizeof...(Values) == 1;
    using Payload =
        std::conditional_t<kIsSingle, std::tuple_element_t<0, std::tuple<Values...>>, ValueContainer<Values...>>;

    /// Stands for one typed listener among the event's handlers.
    struct Wrapper {
        explicit Wrapper(Listener typed) : listener(std::move(typed)) {}

        void InvokeTypedEvent(const std::any& args) {
            if (!listener) return;
            const auto* payload = std::any_cast<Payload>(&args);
            if (!payload) ThrowWrongPayload(args);
            if constexpr (kIsSingle) {
                listener(*payload);
            } else {
                std::apply(listener, *payload);
            }
        }

        Listener listener;
    };

    [[noreturn]] static void ThrowWrongPayload(const std::any& args) {
        const std::array expected{FullClassName(typeid(Values))...};
        const std::string got = args.has_value() ? FullClassName(args.type()) : "null";
        if (kIsSingle) throw InvalidCastError(fmt::format("Expected type {}, got type {}", expected[0], got));
        throw InvalidCastError(
            fmt::format("Invalid event param type, expected: <{}>, got {}", fmt::join(expected, ", "), got));
    }

    /// It owns this adapter.
    GameEvent& m_UnderlyingEvent;
    std::vector<std::shared_ptr<Wrapper>> m_Wrappers;
};

}  // namespace OrrinCommon::inline GameEvents
