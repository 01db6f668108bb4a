#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "framework/Framework.h"

namespace OrrinCommon::inline Binding {

/// Values that wait for their time, and leave in the order they came. It is a ring whose places are used again, so it
/// allocates only to hold more than it ever has.
template <class T>
class DelayQueue {
public:
    static constexpr size_t kFirstCapacity = 32;

    void Reserve() {
        if (m_Ring.empty()) Grow();
    }

    void Push(const T& value, double dueTime) {
        if (m_Count == m_Ring.size()) Grow();
        Entry& entry = m_Ring[(m_Head + m_Count) % m_Ring.size()];
        entry.value = value;
        entry.dueTime = dueTime;
        ++m_Count;
    }

    /// Takes off the oldest value if it is due, and else gives null. The value is good until the next pop, whatever is
    /// pushed meanwhile.
    const T* PopDue(double now) {
        if (m_Count == 0 || now < m_Ring[m_Head].dueTime) return nullptr;
        std::swap(m_Popped, m_Ring[m_Head].value);
        m_Head = (m_Head + 1) % m_Ring.size();
        --m_Count;
        return &m_Popped;
    }

private:
    struct Entry {
        T value{};
        double dueTime = 0;
    };

    void Grow() {
        std::rotate(m_Ring.begin(), m_Ring.begin() + static_cast<ptrdiff_t>(std::exchange(m_Head, 0)), m_Ring.end());
        m_Ring.resize(std::max(kFirstCapacity, 2 * m_Ring.size()));
    }

    std::vector<Entry> m_Ring;
    size_t m_Head = 0;
    size_t m_Count = 0;
    T m_Popped{};
};

}  // namespace OrrinCommon::inline Binding
