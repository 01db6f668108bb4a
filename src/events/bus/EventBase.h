#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>

#include "events/Namespaces.h"

namespace Events {

/// A request is granted only on `Success`. `None` means that nobody answered.
enum class EventResult { None, Success, Canceled };

/// What every event record has. A handler may use a record only for the length of its call.
class EventBase {
public:
    virtual ~EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    /// Stops the delivery after the current handler.
    void Consume() { m_IsConsumed = true; }
    bool IsConsumed() const { return m_IsConsumed; }

    /// Runs when the record leaves its pool. A class with more to clear hides this with a `Reset` of its own.
    void Reset() {
        result = EventResult::None;
        m_IsConsumed = false;
    }

    EventResult result = EventResult::None;

protected:
    EventBase() = default;

private:
    friend class EventPools;

    bool m_IsConsumed = false;
    EventBase* m_NextIdle = nullptr;
};

/// Record classes are final, so a record cannot be sent as a class other than its own.
template <class T>
concept EventRecord = std::derived_from<T, EventBase> && std::is_final_v<T>;

size_t NextEventClassIndex();

/// A small number for each record class, by which pools and listener tables find their lists.
template <class T>
inline const size_t kEventClassIndex = NextEventClassIndex();

}  // namespace Events
