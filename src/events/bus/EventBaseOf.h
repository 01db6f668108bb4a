#pragma once

#include <utility>

#include "events/bus/EventPools.h"
#include "events/bus/GlobalEventManager.h"

namespace Events {

/// A record on loan from its pool. It goes back when this guard goes out of scope, however that comes about.
///
///     const auto request = RequestEmptySlotEvent::Get(origin).SendGlobal(channel);
///     if (request->result == EventResult::Success) Place(request->emptySlot);
template <class T>
class Pooled {
public:
    Pooled(Pooled&& other) noexcept : m_Record(std::exchange(other.m_Record, nullptr)) {}
    Pooled& operator=(Pooled&&) = delete;

    ~Pooled() {
        EventPools* pools = m_Record ? EventPools::Find() : nullptr;
        if (pools) pools->Return(*m_Record);
    }

    T& operator*() const { return *m_Record; }
    T* operator->() const { return m_Record; }

    /// Both give the guard back, so that the answer can be read.
    const Pooled& SendGlobal(int channel = Channel::kGame) const& {
        GEM::SendEvent(*m_Record, channel);
        return *this;
    }
    Pooled SendGlobal(int channel = Channel::kGame) && {
        GEM::SendEvent(*m_Record, channel);
        return std::move(*this);
    }

private:
    template <class>
    friend class EventBaseOf;

    explicit Pooled(T& record) : m_Record(&record) {}

    T* m_Record;
};

/// The base of the record class T. Its `Get` lends a record and fills in what the sender knows. A field that neither
/// `Get` nor `Reset` sets keeps the value of the record's last use.
template <class T>
class EventBaseOf : public EventBase {
public:
    /// For a record without a payload. The others hide this.
    static Pooled<T> Get() { return GetPooledInternal(); }

protected:
    /// Gives each of the fields the value in the same place.
    template <auto... Fields, class... Values>
    static Pooled<T> GetPooledInternal(Values&&... values) {
        Pooled<T> evt(EventPools::Get().Take<T>());
        (((*evt).*Fields = std::forward<Values>(values)), ...);
        return evt;
    }
};

}  // namespace Events
