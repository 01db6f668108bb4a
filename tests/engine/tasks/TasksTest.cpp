/*
 * Posts completions to the main thread's queue and work to the worker pool, then steps the engine
 * and checks what ran, where and in what order. Workers hand results back by posting, and a posted
 * completion runs in a later Step, so results are read after one.
 */
#include <atomic>
#include <latch>

#include "engine/tasks/MainThreadQueue.h"
#include "engine/tasks/WorkerPool.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using TasksTest = Testing::EngineTest;

TEST_F(TasksTest, CompletionsRunInOrderInTheNextFrameWhateverTheirNeighboursDo) {
    MainThreadQueue& queue = MainThreadQueue::Get();
    std::string heard;
    auto owner = std::make_shared<int>();
    queue.Post({Owner::None(), [&] { heard += 'a'; }});
    // The inner post happens while the queue is being run, so 'c' waits for the second Step.
    queue.Post({Owner::None(), [&] { queue.Post({Owner::None(), [&] { heard += 'c'; }}); }});
    queue.Post([] { throw std::runtime_error("broken"); });
    queue.Post({owner, [&] { heard += 'x'; }});
    queue.Post({Owner::None(), [&] { heard += 'b'; }});
    // 'x' was posted with this owner, so it is dropped once the owner is gone.
    owner.reset();

    Step();
    EXPECT_EQ(heard, "ab");
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "broken"), 1);
    Step();
    EXPECT_EQ(heard, "abc");
}

TEST_F(TasksTest, WorkRunsSideBySideAndReportsBackToTheMainThread) {
    // No job passes the latch until kMaxWorkers of them run at once; a pool that ran fewer would
    // hang here.
    std::latch allRunning(WorkerPool::kMaxWorkers);
    std::vector<std::thread::id> reports;
    WorkerPool::Get().Queue([](const std::stop_token&) { throw std::runtime_error("broken"); });
    for (size_t i = 0; i < WorkerPool::kMaxWorkers; ++i) {
        WorkerPool::Get().Queue([&, &queue = MainThreadQueue::Get()](const std::stop_token&) {
            allRunning.arrive_and_wait();
            queue.Post({Owner::None(), [&] { reports.push_back(std::this_thread::get_id()); }});
        });
    }
    WorkerPool::Get().WaitUntilIdle();
    Step();

    EXPECT_EQ(reports, std::vector(WorkerPool::kMaxWorkers, std::this_thread::get_id()));
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "broken"), 1);
}

TEST_F(TasksTest, DroppingTheRunStopsLongWorkAndFinishesWhatIsQueued) {
    // With three jobs per worker, many are still waiting when Relaunch requests the stop.
    constexpr size_t kCount = 3 * WorkerPool::kMaxWorkers;
    std::atomic<size_t> finished = 0;
    for (size_t i = 0; i < kCount; ++i) {
        WorkerPool::Get().Queue([&, &queue = MainThreadQueue::Get()](const std::stop_token& stop) {
            while (!stop.stop_requested()) std::this_thread::yield();
            queue.Post([] { ADD_FAILURE() << "A completion outlived its run"; });
            ++finished;
        });
    }
    Relaunch();
    Step();
    EXPECT_EQ(finished, kCount);
}

}  // namespace
}  // namespace Engine
