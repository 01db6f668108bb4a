/*
 * Queues objects for destruction and destroys them in one sweep. Flush first moves delayed entries
 * that have come due into the due list, then works through that list, so both go in the same call.
 */
#include "engine/core/Graveyard.h"

#include "engine/core/Errors.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine {

void Destroy(Ref<Object> object, float delay) {
    if (object) Runtime::Get<Graveyard>().Add(*object, delay);
}

void Graveyard::Add(Object& object, float delay) {
    if (object.m_Doomed) return;
    if (delay > 0) return m_Delayed.push_back({object, Time::Now() + delay});
    object.m_Doomed = true;
    m_Due.emplace_back(object);
}

void Graveyard::Flush() {
    std::erase_if(m_Delayed, [this](const Delayed& entry) {
        if (!entry.object) return true;
        if (Time::Now() < entry.dueTime) return false;
        Add(*entry.object, 0);
        return true;
    });

    // NOLINTNEXTLINE(modernize-loop-convert): an object's end may doom others, which join the list and go too.
    for (size_t i = 0; i < m_Due.size(); ++i) {
        // Get gives null for an object that an earlier entry's end already took along. The guard
        // lets the rest go on after a failure.
        if (Object* object = m_Due[i].Get()) Guarded([object] { object->DestroyNow(); });
    }
    m_Due.clear();
}

}  // namespace Engine
