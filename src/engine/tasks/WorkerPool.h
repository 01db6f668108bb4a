#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace Engine {

/// Runs work off the main thread, on threads that are started only when they are needed.
class WorkerPool {
public:
    /// It owns all that it touches: no `Ref`, no `Runtime`, nothing of the scene. It may use the log, and post to the
    /// `MainThreadQueue`. Long work watches the token, which asks it to stop when the run is dropped.
    using Work = std::function<void(std::stop_token)>;

    static constexpr size_t kMaxWorkers = 4;

    static WorkerPool& Get();

    /// Waits for all queued work, so that what is on disk after a run does not depend on the threads' timing.
    ~WorkerPool();

    /// Main thread only. What the work throws is logged.
    void Queue(Work work);
    void WaitUntilIdle();

private:
    void Serve(const std::stop_token& stop);

    std::mutex m_Mutex;
    std::condition_variable_any m_Changed;
    std::deque<Work> m_Queue;
    /// Queued or running.
    size_t m_Unfinished = 0;
    /// Last, so that they are joined before the rest goes.
    std::vector<std::jthread> m_Workers;
};

}  // namespace Engine
