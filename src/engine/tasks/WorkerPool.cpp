/*
 * Runs queued work on at most kMaxWorkers threads that loop in Serve, which gives up the mutex
 * while the work itself runs.
 */
#include "engine/tasks/WorkerPool.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {

// NOLINTNEXTLINE(performance-unnecessary-value-param): what the work holds is freed before it counts as finished.
void Run(WorkerPool::Work work, const std::stop_token& stop) {
    try {
        work(stop);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

}  // namespace

WorkerPool& WorkerPool::Get() {
    return Runtime::Get<WorkerPool>();
}

WorkerPool::~WorkerPool() {
    // All are asked before the first is joined. Serve still empties the queue, because its wait
    // returns true after a stop request as long as work is left.
    for (std::jthread& worker : m_Workers) worker.request_stop();
}

void WorkerPool::Queue(Work work) {
    const std::scoped_lock lock(m_Mutex);
    m_Queue.push_back(std::move(work));
    // With two workers, a third unfinished piece starts a third thread; with four, a fifth piece
    // just queues.
    if (m_Workers.size() < std::min(++m_Unfinished, kMaxWorkers)) {
        m_Workers.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
    }
    // Workers and WaitUntilIdle share this condition, so notify_one could wake the wrong one.
    m_Changed.notify_all();
}

void WorkerPool::WaitUntilIdle() {
    std::unique_lock lock(m_Mutex);
    m_Changed.wait(lock, [this] { return m_Unfinished == 0; });
}

void WorkerPool::Serve(const std::stop_token& stop) {
    std::unique_lock lock(m_Mutex);
    while (m_Changed.wait(lock, stop, [this] { return !m_Queue.empty(); })) {
        Work work = std::move(m_Queue.front());
        m_Queue.pop_front();
        lock.unlock();
        Run(std::move(work), stop);
        lock.lock();
        --m_Unfinished;
        m_Changed.notify_all();
    }
}

}  // namespace Engine
