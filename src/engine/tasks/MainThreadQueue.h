#pragma once

#include <mutex>
#include <vector>

#include "engine/core/Callback.h"

namespace Engine {

/// Brings the completions of asynchronous work to the beginning of the next frame.
class MainThreadQueue {
public:
    /// Main thread only. Background work is handed the reference, which outlasts it.
    static MainThreadQueue& Get();

    /// Any thread may post. Completions run in the order they were posted, unless their owner is gone by then.
    void Post(Action completion);

    /// Runs what has been posted before this call. What a completion throws is logged, and the rest still run.
    void RunPosted();

private:
    std::mutex m_Mutex;
    std::vector<Action> m_Posted;
};

}  // namespace Engine
