#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "framework/Framework.h"

namespace OrrinCommon::inline Collections {

/// Items in ascending order of priority, and in the order they were added where that is equal. An item may be listed
/// several times. Adding or removing invalidates the iterators.
template <class T>
class PriorityList {
public:
    PriorityList() = default;
    explicit PriorityList(size_t capacity) {
        m_Items.reserve(capacity);
        m_Priorities.reserve(capacity);
    }

    int Count() const { return static_cast<int>(m_Items.size()); }
    /// Throws `std::out_of_range`.
    const T& operator[](int index) const { return m_Items.at(static_cast<size_t>(index)); }

    void Add(T item, int priority) {
        const auto place = std::ranges::upper_bound(m_Priorities, priority);
        m_Items.insert(m_Items.begin() + (place - m_Priorities.begin()), std::move(item));
        m_Priorities.insert(place, priority);
    }

    /// Removes the first entry of an item, if it has one.
    void Remove(const T& item) {
        const auto place = std::ranges::find(m_Items, item);
        if (place != m_Items.end()) RemoveAt(place - m_Items.begin());
    }

    template <class Predicate>
    void RemoveIf(Predicate isUnwanted) {
        for (int index = Count() - 1; index >= 0; --index) {
            if (isUnwanted((*this)[index])) RemoveAt(index);
        }
    }

    void Clear() {
        m_Items.clear();
        m_Priorities.clear();
    }

    auto begin() const { return m_Items.begin(); }
    auto end() const { return m_Items.end(); }

private:
    void RemoveAt(std::ptrdiff_t index) {
        m_Items.erase(m_Items.begin() + index);
        m_Priorities.erase(m_Priorities.begin() + index);
    }

    std::vector<T> m_Items;
    std::vector<int> m_Priorities;
};

}  // namespace OrrinCommon::inline Collections
