#include "framework/helpers/BackgroundTask.h"

#include <stop_token>

#include "engine/core/Runtime.h"
#include "engine/tasks/WorkerPool.h"

namespace OrrinCommon {

std::shared_ptr<BackgroundTask> BackgroundTaskFactory::Start(Job job, std::function<void()> onCompleted) {
    auto task = std::make_shared<BackgroundTask>(std::move(onCompleted));
    Get().m_Tasks.push_back(task);
    WorkerPool::Get().Queue([task, job = std::move(job)](const std::stop_token& stop) {
        const std::stop_callback abortWithRun(stop, [&task] { task->m_Aborted = true; });
        job(*task);
        if (task->m_OnCompleted) task->m_OnCompleted();
    });
    return task;
}

void BackgroundTaskFactory::Abort(BackgroundTask& task) {
    task.m_Aborted = true;
    std::erase_if(Get().m_Tasks, [aborted = &task](const auto& each) { return each.get() == aborted; });
}

BackgroundTaskFactory& BackgroundTaskFactory::Get() {
    return Runtime::Get<BackgroundTaskFactory>();
}

}  // namespace OrrinCommon
