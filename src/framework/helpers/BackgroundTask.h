#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "framework/Framework.h"

namespace OrrinCommon {

/// What a job on a worker thread and the main thread know of each other. Both may use it at any time.
class BackgroundTask {
public:
    explicit BackgroundTask(std::function<void()> onCompleted) : m_OnCompleted(std::move(onCompleted)) {}

    /// For the job to set. Nothing else does.
    bool IsCompleted() const { return m_IsCompleted; }
    void SetIsCompleted(bool completed) { m_IsCompleted = completed; }

    /// Asks the job to stop early: the task was aborted, or the run is being dropped.
    bool Aborted() const { return m_Aborted; }

    float Progress() const { return m_Progress; }
    void SetProgress(float progress) { m_Progress = progress; }

private:
    friend class BackgroundTaskFactory;

    std::atomic<bool> m_IsCompleted = false;
    std::atomic<bool> m_Aborted = false;
    std::atomic<float> m_Progress = 0;
    const std::function<void()> m_OnCompleted;
};

/// Starts and aborts background tasks. It is for the main thread only.
class BackgroundTaskFactory {
public:
    using Job = std::function<void(BackgroundTask&)>;

    /// `onCompleted` follows the job on the same worker, unless the job throws. So both own all that they touch, and
    /// reach the scene only through the `MainThreadQueue`.
    static std::shared_ptr<BackgroundTask> Start(Job job, std::function<void()> onCompleted = {});
    static void Abort(BackgroundTask& task);

    /// The tasks that were started and not aborted, finished ones included.
    static std::span<const std::shared_ptr<BackgroundTask>> Tasks() { return Get().m_Tasks; }

private:
    static BackgroundTaskFactory& Get();

    std::vector<std::shared_ptr<BackgroundTask>> m_Tasks;
};

}  // namespace OrrinCommon
