/*
 * Checks what the shell passes on to analytics, the crash service and the social service, and what
 * it knows of the connection. The local services write what they receive to the log, where LinesOf
 * collects it while a report runs. Parameters set through Analytics stay pending until an event
 * uses them up, so the tests send one more event to see that none are left. The crash and social
 * services come into play through components in a scene.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/services/Outages.h"
#include "shell/ShellTest.h"
#include "shell/analytics/Analytics.h"
#include "shell/analytics/ConnectionChecker.h"
#include "shell/analytics/EmberfallWrapper.h"
#include "shell/analytics/ThirdParty.h"

namespace Kestrune {
namespace {

using OrrinTemplateProjects::EmberfallWrapper;
using testing::ElementsAre;

class AnalyticsTest : public Testing::ShellTest<> {
protected:
    /// The whole lines that the local services log for `report`.
    static std::vector<std::string> LinesOf(const std::function<void()>& report) {
        // Declared before the sink that writes to it, so that it is destroyed after it.
        std::vector<std::string> lines;
        const ScopedLogSink sink([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
        report();
        return lines;
    }
};

TEST_F(AnalyticsTest, AnEventTakesTheLatestValuesThatCanBeSentAndLeavesNone) {
    const auto report = [] {
        Analytics::SetParam("amount", 5);
        Analytics::SetParam("item", "cup");
        Analytics::SetParam("share", 0.5F);
        // Replaces the 5 but keeps its place, so amount still comes first in the line.
        Analytics::SetParam("amount", 7);
        Analytics::SetParam("time", 1);
        // The int alone could have been sent, but this value takes its place and its type cannot
        // be. The name is therefore missing from the line altogether, and the earlier 1 does not
        // come back. The bool below is left out in the same way.
        Analytics::SetParam("time", int64_t{2});
        Analytics::SetParam("flag", true);
        Analytics::Event("", 2);
        Analytics::Event("bought", 3);
        Analytics::Event("next", 3);
    };
    EXPECT_THAT(LinesOf(report),
                ElementsAre("Analytics: bought level=3 amount=7 item=cup share=0.5", "Analytics: next level=3"));
}

TEST_F(AnalyticsTest, ProgressionDropsThePendingParameters) {
    using Type = Analytics::ProgressionEventType;
    for (const auto& [type, line] : {std::pair(Type::Started, "Analytics: level_started level=4"),
                                     std::pair(Type::Completed, "Analytics: level_completed level=4"),
                                     std::pair(Type::Failed, "Analytics: level_failed level=4")}) {
        const auto report = [type = type] {
            Analytics::SetParam("amount", 5);
            // None writes no line. The event after it goes out without amount, and so does the
            // next one, which shows that the parameter was dropped and not held back.
            Analytics::ProgressionEvent(Type::None, 3);
            Analytics::ProgressionEvent(type, 4);
            Analytics::Event("next", 4);
        };
        EXPECT_THAT(LinesOf(report), ElementsAre(line, "Analytics: next level=4"));
    }
}

TEST_F(AnalyticsTest, TheCrashServiceHearsOnlyWhatFollowsItsCheck) {
    const auto report = [] { EmberfallWrapper::LogEvent("level_up", "level", 5); };
    EXPECT_THAT(LinesOf(report), ElementsAre());
    AddScene("[{name: Crashes, components: [EmberfallWrapper]}]");
    // The component alone is not enough. Its check is over only after a frame, and a report made
    // before that writes nothing.
    EXPECT_THAT(LinesOf(report), ElementsAre());
    Step();
    EXPECT_THAT(LinesOf(report), ElementsAre("Crash service: level_up level=5"));

    Relaunch();
    Outages::Begin(OutsideService::Crashes);
    AddScene("[{name: Crashes, components: [EmberfallWrapper]}, {name: Duplicate, components: [EmberfallWrapper]}]");
    Step();
    // Two components log a single failure, so the check is made once for both. Its result stands:
    // the end of the outage does not open the service to later reports.
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "Could not resolve all Emberfall dependencies: Unavailable"), 1);
    Outages::End(OutsideService::Crashes);
    EXPECT_THAT(LinesOf(report), ElementsAre());
}

TEST_F(AnalyticsTest, TheSocialServiceIsActivatedOnceStartedAndStopsTimeWhileItCoversTheGame) {
    // Keeps the callbacks it is given instead of calling them, so the test decides when the
    // service has started and when it covers the game. It counts as initialized from its first
    // activation.
    struct Social final : SocialService {
        bool IsInitialized() const override { return activations > 0; }
        void Initialize(Action initialized, Callback<void(bool)> shown) override {
            onInitialized = std::move(initialized);
            onGameShown = std::move(shown);
        }
        void ActivateApp() override { ++activations; }

        Action onInitialized;
        Callback<void(bool)> onGameShown;
        int activations = 0;
    };
    // Has to be in place before the component is added, because that is what hands over the
    // callbacks used below.
    const Social& social = Runtime::Provide<SocialService>(std::make_unique<Social>());
    AddScene("[{name: Social, components: [ThirdParty]}]");
    EXPECT_EQ(social.activations, 0);
    social.onInitialized();
    // A direct call once the service is initialized activates it again, which makes two.
    Core::ThirdParty::HandleSocialSdkInit();
    EXPECT_EQ(social.activations, 2);

    social.onGameShown(false);
    EXPECT_EQ(Time::TimeScale(), 0);
    social.onGameShown(true);
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(AnalyticsTest, TheConnectionIsAsTheDeviceSaidAtTheLastCheck) {
    EXPECT_EQ(ConnectionChecker::CheckConnection(), ConnectionStatus::Connected);
    Application::SetInternetReachable(false);
    // Asking for the status does not ask the device. It returns the result of the last check,
    // which was made before the connection went.
    EXPECT_EQ(ConnectionChecker::ConnectionStatus(), ConnectionStatus::Connected);
    EXPECT_EQ(ConnectionChecker::CheckConnection(), ConnectionStatus::NoConnection);
}

}  // namespace
}  // namespace Kestrune
