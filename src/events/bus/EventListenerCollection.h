#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Errors.h"
#include "engine/core/ScopeExit.h"
#include "events/bus/EventBase.h"
#include "framework/collections/PriorityList.h"

namespace Events {

/// Lower values are called first, and equal ones in the order of registration. Any value will do.
enum class Priority { Critical = 0, VeryHigh = 10, High = 20, Normal = 30, Low = 40, VeryLow = 50 };

template <class T>
using EventListener = Delegate<void(T&)>;

/// The handlers of each event class: one channel of the bus, or the private table of a live item.
///
/// A send goes to the handlers that were registered when it began, whatever they do to the table meanwhile. Of those
/// it skips only the ones whose object is gone.
class EventListenerCollection {
public:
    /// An `EventListener` of any class.
    struct Handler {
        void* target;
        void (*thunk)();
        Owner owner;

        friend bool operator==(const Handler&, const Handler&) = default;
    };

    /// Gives a table back to the pool, which keeps it for the run: a send on it may still be under way.
    struct ReleasePooled {
        void operator()(EventListenerCollection* table) const;
    };
    using Lease = std::unique_ptr<EventListenerCollection, ReleasePooled>;

    /// A table without handlers.
    static Lease GetFromPool();

    /// A handler that is added twice is called twice.
    template <EventRecord T>
    void AddListener(const EventListener<T>& handler, Priority priority = Priority::Normal) {
        Add(kEventClassIndex<T>, Erase(handler), priority);
    }

    /// Removes one registration, if there is any.
    template <EventRecord T>
    void RemoveListener(const EventListener<T>& handler) {
        Remove(kEventClassIndex<T>, Erase(handler));
    }

    /// A handler's failure is logged, and the delivery goes on.
    template <EventRecord T>
    void SendEvent(T& evt) {
        HandlerList* list = Find(kEventClassIndex<T>);
        if (!list) return;

        ++list->sendsUnderWay;
        const ScopeExit done([list] { --list->sendsUnderWay; });
        // The guard is set up once for the whole walk, and again only behind a handler that failed.
        auto next = list->handlers.begin();
        const auto end = list->handlers.end();
        while (next != end) {
            try {
                while (next != end) {
                    if (Call(*next++, evt) && evt.IsConsumed()) return;
                }
            } catch (const ContentError&) {
                throw;
            } catch (const std::exception& error) {
                LogFailure(error);
                if (evt.IsConsumed()) return;
            }
        }
    }

    /// Null when nothing has ever listened to T here. Good until the table next changes.
    template <EventRecord T>
    const PriorityList<Handler>* GetListenersForType() const {
        const HandlerList* list = Find(kEventClassIndex<T>);
        return list ? &list->handlers : nullptr;
    }

private:
    /// A list never changes while a send walks it. The change is made to a copy that takes its place, so a send costs
    /// no copy of its own.
    struct HandlerList {
        PriorityList<Handler> handlers;
        int sendsUnderWay = 0;
    };

    template <class T>
    static Handler Erase(const EventListener<T>& handler) {
        return {handler.Target(), reinterpret_cast<void (*)()>(handler.GetThunk()), handler.GetOwner()};
    }

    /// False when the handler's object is gone, and it was skipped.
    template <class T>
    static bool Call(const Handler& handler, T& evt) {
        const Owner::Kind kind = handler.owner.GetKind();
        if (kind == Owner::Kind::Engine) [[likely]] {
            if (!HandleTable::IsLive(handler.owner.GetHandle())) return false;
        } else if (kind == Owner::Kind::Shared) {
            return CallShared(handler, evt);
        }
        reinterpret_cast<typename EventListener<T>::Thunk>(handler.thunk)(handler.target, evt);
        return true;
    }

    /// Keeps the object alive for the length of the call, which may drop its last share.
    template <class T>
    [[gnu::noinline]] static bool CallShared(const Handler& handler, T& evt) {
        const Owner::Pin pin = handler.owner.Hold();
        if (!pin) return false;
        reinterpret_cast<typename EventListener<T>::Thunk>(handler.thunk)(handler.target, evt);
        return true;
    }

    static void LogFailure(const std::exception& error);

    HandlerList* Find(size_t classIndex) const {
        return classIndex < m_Events.size() ? m_Events[classIndex].get() : nullptr;
    }
    PriorityList<Handler>& Change(size_t classIndex);
    void Add(size_t classIndex, Handler handler, Priority priority);
    void Remove(size_t classIndex, const Handler& handler);
    void Clear();

    std::vector<std::unique_ptr<HandlerList>> m_Events;
    /// Lists that have been replaced. Each is used again once its sends have ended.
    std::vector<std::unique_ptr<HandlerList>> m_Replaced;
};

}  // namespace Events
