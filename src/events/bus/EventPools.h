#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "events/bus/EventBase.h"

namespace Events {

/// Owns every event record of a run, and keeps a stack of the idle ones for each class.
class EventPools {
public:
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

    /// Takes a bare pointer, because a `unique_ptr` of each class would be compiled wherever its header is included.
    EventBase& Adopt(size_t classIndex, EventBase* created);

    std::vector<Pool> m_Pools;
    std::vector<std::unique_ptr<EventBase>> m_Records;
};

}  // namespace Events
