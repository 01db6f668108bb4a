#pragma once

#include <algorithm>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/content/ContentValue.h"
#include "engine/content/Type.h"
#include "engine/core/Callback.h"
#include "engine/core/ScopeExit.h"

namespace Engine {

/// The calls that content has wired to one event:
///
///     onClick:
///       - {target: ../Panel, call: SceneNode.SetActive, with: false}
///       - {target: Variables/Gold, call: IntVariable.Add, with: 5}
///       - {call: TextSetter.SetText}
///
/// The target is the event's own node unless one is given. Without `with`, an operation gets the event's value if it
/// has a form that takes it, and a whole number also goes to a form that takes a float.
class BoundCalls {
public:
    /// `carried` is the type of the event's value, or `void`.
    void Read(const ContentValue& value, const std::type_info& carried);
    void CopyFrom(const BoundCalls& original, const Remap& remap);

    /// Calls whose target is gone are skipped. Throws `ContentError` when they keep raising their own event.
    void Invoke(const void* carried);

private:
    struct Call {
        Ref<Object> target;
        const Operation* operation = nullptr;
        std::shared_ptr<const void> constant;
        bool convertsToFloat = false;
        /// Where it was written, for a complaint.
        std::shared_ptr<const ContentNode> source;
    };

    static Call ReadCall(const ContentValue& value, const std::type_info& carried);

    std::vector<Call> m_Calls;
    int m_Depth = 0;
};

/// An event with one value or none that content wires to operations and that code can listen to. The wired calls run
/// first, then the listeners in the order they were added. What one of them throws reaches the caller of `Invoke`.
template <class... Value>
class BindableEvent {
    static_assert(sizeof...(Value) <= 1, "A bindable event carries one value or none");

public:
    /// A listener added while the event is being raised hears the next one.
    void AddListener(Delegate<void(Value...)> handler) { Add({handler, handler}); }
    /// A closure cannot be removed. It goes when its owner does.
    void AddListener(Callback<void(Value...)> callback) { Add({std::move(callback), {}}); }

    void RemoveListener(const Delegate<void(Value...)>& handler) {
        for (const auto& listener : m_Listeners) listener->isRemoved |= listener->identity == handler;
    }

    /// The wired calls stay.
    void RemoveAllListeners() {
        for (const auto& listener : m_Listeners) listener->isRemoved = true;
    }

    void Invoke(const Value&... value) {
        const void* carried = nullptr;
        ((carried = &value), ...);
        const size_t count = m_Listeners.size();
        ++m_Depth;
        const ScopeExit leave([this] { --m_Depth; });

        m_Calls.Invoke(carried);
        for (size_t i = 0; i < count; ++i) {
            if (!m_Listeners[i]->isRemoved) m_Listeners[i]->callback(value...);
        }
    }

private:
    friend struct Codec<BindableEvent>;

    struct Listener {
        Callback<void(Value...)> callback;
        Delegate<void(Value...)> identity;
        bool isRemoved = false;
    };

    void Add(Listener listener) {
        if (m_Depth == 0)
            std::erase_if(m_Listeners, [](const auto& each) { return each->isRemoved || !each->callback; });
        m_Listeners.push_back(std::make_unique<Listener>(std::move(listener)));
    }

    BoundCalls m_Calls;
    /// Each on its own, so that a running listener stays in place when it adds another.
    std::vector<std::unique_ptr<Listener>> m_Listeners;
    int m_Depth = 0;
};

/// A clone has the wired calls of the original, but not its listeners.
template <class... Value>
struct Codec<BindableEvent<Value...>> {
    static void Read(const ContentValue& value, BindableEvent<Value...>& out) {
        const std::type_info* carried = &typeid(void);
        ((carried = &typeid(Value)), ...);
        out.m_Calls.Read(value, *carried);
    }

    static void Copy(const BindableEvent<Value...>& from, BindableEvent<Value...>& to, const Remap& remap) {
        to.m_Calls.CopyFrom(from.m_Calls, remap);
    }
};

}  // namespace Engine
