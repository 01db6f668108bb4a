#pragma once

#include <list>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace Engine {

/// Keeps the started routines and resumes them in the order in which they were started.
class RoutineRunner {
public:
    RoutineId Start(Ref<Object> owner, Routine routine);
    /// A routine that is stopped while it runs goes on to its next wait.
    void Stop(RoutineId id);
    void StopAll(Ref<Object> owner);

    void Resume(RoutinePhase phase);
    /// Destroys the routines that have ended, with their locals. Not to be called from within a routine.
    void FreeEnded();

private:
    struct Entry {
        RoutineId id;
        Ref<Object> owner;
        Routine routine;
        bool hasEnded = false;
    };

    template <class Step>
    static void Advance(Entry& entry, Step step);

    /// A list, because a running routine may start others and must not move.
    std::list<Entry> m_Entries;
    uint64_t m_StartedCount = 0;
};

}  // namespace Engine
