/*
 * Collects completions under a mutex until RunPosted takes them all at once.
 */
#include "engine/tasks/MainThreadQueue.h"

#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Runtime.h"

namespace Engine {

MainThreadQueue& MainThreadQueue::Get() {
    return Runtime::Get<MainThreadQueue>();
}

void MainThreadQueue::Post(Action completion) {
    const std::scoped_lock lock(m_Mutex);
    m_Posted.push_back(std::move(completion));
}

void MainThreadQueue::RunPosted() {
    std::vector<Action> due;
    {
        const std::scoped_lock lock(m_Mutex);
        // Only the swap is locked, so a completion may itself call Post without a deadlock; what
        // it posts waits for the next RunPosted.
        due.swap(m_Posted);
    }
    for (const Action& completion : due) Guarded(completion);
}

}  // namespace Engine
