/*
 * Runs each routine up to its next wait and marks it when it is over. Marking and freeing are
 * separate steps, because a routine may stop itself or others while it runs, and its coroutine
 * must not be destroyed under it.
 */
#include "engine/scene/RoutineRunner.h"

#include "engine/core/Errors.h"

namespace Engine {

template <class Step>
void RoutineRunner::Advance(Entry& entry, Step step) {
    // Stays true if the step throws, so a routine that failed is not resumed again.
    bool isOver = true;
    Guarded([&] { isOver = step(entry.routine); });
    if (isOver) entry.hasEnded = true;
}

RoutineId RoutineRunner::Start(Ref<Object> owner, Routine routine) {
    m_Entries.push_back({RoutineId{++m_StartedCount}, owner, std::move(routine)});
    Entry& entry = m_Entries.back();
    Advance(entry, [](Routine& started) { return started.Begin(); });
    return entry.id;
}

void RoutineRunner::Stop(RoutineId id) {
    for (Entry& entry : m_Entries) entry.hasEnded |= entry.id == id;
}

void RoutineRunner::StopAll(Ref<Object> owner) {
    for (Entry& entry : m_Entries) entry.hasEnded |= entry.owner == owner;
}

void RoutineRunner::Resume(RoutinePhase phase) {
    auto entry = m_Entries.begin();
    // The count is taken beforehand, so routines started during this pass, which join at the back,
    // are not resumed in it.
    for (size_t left = m_Entries.size(); left > 0; --left, ++entry) {
        if (!entry->owner) entry->hasEnded = true;
        // Routines of a doomed owner are passed over but not marked; they stay listed until they
        // are stopped or the owner is gone.
        if (entry->hasEnded || entry->owner->IsDoomed()) continue;
        Advance(*entry, [phase](Routine& routine) { return routine.Resume(phase); });
    }
    FreeEnded();
}

void RoutineRunner::FreeEnded() {
    m_Entries.remove_if([](const Entry& each) { return each.hasEnded; });
}

}  // namespace Engine
