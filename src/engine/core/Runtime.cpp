/*
 * Keeps the current run's objects in two tables: `m_Slots` finds an address by its class's slot,
 * and `m_Owned` holds the objects in the order they were stored. Both must change together, which
 * `Store` and `Erase` see to.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/ClassName.h"

namespace Engine {

Runtime::Runtime() {
    if (s_Current) throw std::logic_error("Only one runtime can exist at a time");
    s_Current = this;
}

Runtime::~Runtime() {
    while (!m_Owned.empty()) Erase(m_Owned.back().slot);
    // Cleared last, so that destructors run by the loop can still find the objects that remain.
    s_Current = nullptr;
}

size_t Runtime::NextSlot() {
    // Local to the function, so it is ready whichever source file's static initialization asks for
    // a slot first.
    static size_t count = 0;
    return count++;
}

void Runtime::Store(size_t slot, void* address, std::shared_ptr<void> state) {
    if (!s_Current) throw std::logic_error("The game is not running");
    // The earlier object is destroyed before the new one is entered, so its destructor finds no T
    // in this slot.
    Erase(slot);
    if (slot >= s_Current->m_Slots.size()) s_Current->m_Slots.resize(slot + 1);
    s_Current->m_Slots[slot] = address;
    s_Current->m_Owned.push_back({slot, std::move(state)});
}

void Runtime::Erase(size_t slot) {
    if (!s_Current) return;
    std::vector<Owned>& owned = s_Current->m_Owned;
    const auto entry = std::ranges::find(owned, slot, &Owned::slot);
    if (entry == owned.end()) return;

    // Kept alive until the tables are in order again, because its destructor may come back to them.
    const std::shared_ptr<void> state = std::move(entry->state);
    owned.erase(entry);
    s_Current->m_Slots[slot] = nullptr;
}

void Runtime::ThrowNotProvided(const std::type_info& type) {
    throw std::logic_error("This run has no " + FullClassName(type));
}

}  // namespace Engine
