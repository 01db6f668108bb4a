#include <limits>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "engine/tasks/WorkerPool.h"
#include "framework/FrameworkTest.h"
#include "framework/events/GameEvent.h"
#include "framework/helpers/AuthoringTypes.h"
#include "framework/helpers/BackgroundTask.h"
#include "framework/helpers/Helpers.h"
#include "framework/helpers/LocalPackageMeta.h"
#include "framework/helpers/MultiKeyDictionary.h"
#include "framework/helpers/TimeUtility.h"
#include "framework/helpers/ValueCopies.h"

namespace OrrinCommon {
namespace {

using Kestrune::SDKManager::LocalPackageMeta;

struct VectorHolder : TestClass<Vec2> {};

using SmallHelpersTest = FrameworkTest<VectorHolder>;

TEST_F(SmallHelpersTest, RoundingToFiveTruncatesFirstAndLeavesNegativesAlone) {
    constexpr int kMax = std::numeric_limits<int>::max();
    for (const auto& [value, rounded] :
         {std::pair(0, 0), {2, 0}, {3, 5}, {7, 5}, {8, 10}, {-7, -7}, {kMax, kMax - 2}}) {
        EXPECT_EQ(Helpers::RoundTo5(value), rounded);
    }
    for (const auto& [value, rounded] : {std::pair(2.9F, 0), {3.9F, 5}, {-7.6F, -7}, {1e20F, kMax - 2}}) {
        EXPECT_EQ(Helpers::RoundTo5(value), rounded);
    }
}

TEST_F(SmallHelpersTest, VectorCopiesCopeWithZero) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    EXPECT_EQ(Helpers::Reciprocal({4, 0, -0.0F}), Vec3(0.25F, kInfinity, -kInfinity));
    EXPECT_EQ(Helpers::WithLength({0, -4, 0}, 3), Vec3(0, -3, 0));
    EXPECT_EQ(Helpers::WithLength(Vec3(0), 3), Vec3(0));
}

TEST_F(SmallHelpersTest, UnixSecondsAreTruncated) {
    Step(1, 1.999);
    EXPECT_EQ(TimeUtility::UnixMilliseconds(), kLaunchTime + 1999);
    EXPECT_EQ(TimeUtility::UnixSeconds(), kLaunchTime / 1000 + 1);
}

TEST_F(SmallHelpersTest, AskingAMultiKeyDictionaryAddsNothing) {
    MultiKeyDictionary<std::string, int, float> prices;
    prices["tea"][2] = 1.5F;
    EXPECT_TRUE(prices.ContainsKey("tea", 2));
    EXPECT_FALSE(prices.ContainsKey("tea", 3));
    EXPECT_FALSE(prices.ContainsKey("cake", 2));
    EXPECT_EQ(prices.size(), 1);
}

TEST_F(SmallHelpersTest, PackagesAreEqualByTheirIdsAlone) {
    WriteContent("data/Packages.yaml", R"(
- {name: Old, LocalPackageMeta: {id: a, version: "1.0", visibleName: Ads, dependencies: [Packages/Other]}}
- {name: New, LocalPackageMeta: {id: a, version: "2.0"}}
- {name: Other, LocalPackageMeta: {id: A}})");
    const LocalPackageMeta& old = *Resources::Load<LocalPackageMeta>("Packages/Old");
    const auto next = Resources::Load<LocalPackageMeta>("Packages/New");

    EXPECT_TRUE(old.Equals(next));
    EXPECT_EQ(old.GetHashCode(), next->GetHashCode());
    EXPECT_FALSE(old.Equals(old.Dependencies().at(0)));
    EXPECT_FALSE(old.Equals(nullptr));
    EXPECT_FALSE(old.Equals(Resources::Create<GameEvent>()));
    EXPECT_THROW(Resources::Create<LocalPackageMeta>().GetHashCode(), MissingReferenceError);
}

TEST_F(SmallHelpersTest, AClassDerivedFromTheTestClassIsAuthoredUnderItsOwnName) {
    AddScene("[{name: Holder, components: [VectorHolder: {data: [1, 2]}]}]");
    EXPECT_EQ(Get<VectorHolder>("Holder").Data(), Vec2(1, 2));
}

using BackgroundTaskTest = FrameworkTest<>;

TEST_F(BackgroundTaskTest, TheCompletionFollowsTheJobOnItsWorkerUnlessTheJobThrows) {
    std::thread::id jobThread;
    std::thread::id completionThread;
    const auto task = BackgroundTaskFactory::Start(
        [&](BackgroundTask& running) {
            jobThread = std::this_thread::get_id();
            running.SetProgress(0.5F);
        },
        [&] { completionThread = std::this_thread::get_id(); });
    BackgroundTaskFactory::Start([](BackgroundTask&) { throw std::runtime_error("Spilt"); }, [] { ADD_FAILURE(); });
    WorkerPool::Get().WaitUntilIdle();

    EXPECT_NE(jobThread, std::this_thread::get_id());
    EXPECT_EQ(completionThread, jobThread);
    EXPECT_EQ(task->Progress(), 0.5F);
    EXPECT_FALSE(task->IsCompleted());
    EXPECT_EQ(BackgroundTaskFactory::Tasks().size(), 2);
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "Spilt"), 1);
}

TEST_F(BackgroundTaskTest, AJobIsStoppedByAbortingItOrByDroppingTheRun) {
    const auto untilAborted = [](BackgroundTask& task) {
        while (!task.Aborted()) std::this_thread::yield();
        task.SetIsCompleted(true);
    };
    const auto aborted = BackgroundTaskFactory::Start(untilAborted);
    const auto left = BackgroundTaskFactory::Start(untilAborted);

    BackgroundTaskFactory::Abort(*aborted);
    EXPECT_TRUE(aborted->Aborted());
    EXPECT_FALSE(left->Aborted());
    ASSERT_EQ(BackgroundTaskFactory::Tasks().size(), 1);
    EXPECT_EQ(BackgroundTaskFactory::Tasks().front(), left);

    Relaunch();
    EXPECT_TRUE(left->IsCompleted());
    EXPECT_TRUE(BackgroundTaskFactory::Tasks().empty());
}

}  // namespace
}  // namespace OrrinCommon
