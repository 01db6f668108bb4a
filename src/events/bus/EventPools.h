#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "events/bus/EventBase.h"

namespace Events {

/// Owns every event record of a run, and keeps a stack of the idle ones for each class.
class EventPools {
public:
    EventPools() = default;
    EventPools(const EventPools&) = delete;
    EventPools& operator=(const EventPools&) = delete;
    ~EventPools();

    /// This run's pools. Every send takes and returns a record, so they are kept at hand until the run drops them.
    static EventPools& Get() { return s_Current ? *s_Current : Open(); }
    /// Null once the run has dropped them, as it may have done before the last guard goes.
    static EventPools* Find() { return s_Current; }

    template <EventRecord T>
    T& Take() {
        const size_t index = kEventClassIndex<T>;
        if (index >= m_Pools.size() || !m_Pools[index].idle) [[unlikely]] {
            return static_cast<T&>(Adopt(index, new T()));
        }
        T& evt = static_cast<T&>(*m_Pools[index].idle);
        m_Pools[index].idle = evt.m_NextIdle;
        evt.Reset();
        return evt;
    }

    template <EventRecord T>
    void Return(T& evt) {
        Pool& pool = m_Pools[kEventClassIndex<T>];
        evt.m_NextIdle = pool.idle;
        pool.idle = &evt;
    }

private:
    struct Pool {
        EventBase* idle = nullptr;
        int createdObjectCount = 0;
    };

    static EventPools& Open();

    /// Takes a bare pointer, because a `unique_ptr` of each class would be compiled wherever its header is included.
    EventBase& Adopt(size_t classIndex, EventBase* created);

    std::vector<Pool> m_Pools;
    std::vector<std::unique_ptr<EventBase>> m_Records;

    /// The run's pools once a record has been taken, and null again as soon as the run lets them go.
    static inline constinit EventPools* s_Current = nullptr;
};

}  // namespace Events
