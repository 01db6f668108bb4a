/*
 * Checks the analytics, crash, attribution and social services by the lines they log and the
 * answers they give. Starting is asynchronous, so a test asks, plays a frame and then looks.
 * Outages are declared for one service at a time, and the services differ in how they take them.
 */
#include "engine/services/Outages.h"
#include "engine/services/Reporting.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using ReportingTest = Testing::EngineTest;

TEST_F(ReportingTest, EachEventIsOneLineOfTheLogWithoutItsToken) {
    const EventParameter parameters[] = {{"count", 2}, {"share", 0.5}, {"item", "tea"}};
    AnalyticsService::Get().Event("sold", 3, parameters);
    AnalyticsService::Get().LevelCompleted(4);
    CrashService::Get().LogEvent("sold", parameters);
    AttributionService::Get().TrackEvent("abc123");

    // The attribution token must stay out of the log, although the event itself still leaves its
    // line there.
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "abc123"), 0);
    for (const char* line : {"Analytics: sold level=3 count=2 share=0.5 item=tea", "Analytics: level_completed level=4",
                             "Crash service: sold count=2 share=0.5 item=tea", "Attribution: "}) {
        EXPECT_EQ(m_Log.Take(LogLevel::Message, line), 1) << line;
    }
}

TEST_F(ReportingTest, ServicesStartInALaterFrameUnlessTheyAreDown) {
    // The round with the outage comes first, so the second one also shows that a relaunch ends it.
    for (const bool isDown : {true, false}) {
        Relaunch();
        if (isDown) Outages::Begin(OutsideService::Crashes), Outages::Begin(OutsideService::Social);
        std::optional<DependencyStatus> status;
        bool socialStarted = false;
        CrashService::Get().CheckDependencies({Owner::None(), [&](DependencyStatus result) { status = result; }});
        // Asks from inside the callback, because the service must already count as initialized by
        // the time it reports.
        SocialService::Get().Initialize({Owner::None(), [&] { socialStarted = SocialService::Get().IsInitialized(); }},
                                        nullptr);
        EXPECT_FALSE(status || SocialService::Get().IsInitialized());

        Step();
        EXPECT_EQ(status, isDown ? DependencyStatus::Unavailable : DependencyStatus::Available);
        EXPECT_EQ(socialStarted, !isDown);
    }
}

TEST_F(ReportingTest, EventsAreLostOrThrowDuringAnOutage) {
    using enum OutsideService;
    for (const OutsideService service : {Analytics, Crashes, Attribution}) Outages::Begin(service);
    // Analytics loses the event silently, while the other two throw, so their callers have to be
    // ready for an exception.
    AnalyticsService::Get().LevelStarted(1);
    EXPECT_THROW(CrashService::Get().LogEvent("sold", {}), std::runtime_error);
    EXPECT_THROW(AttributionService::Get().TrackEvent("abc123"), std::runtime_error);
    // An event that was lost or refused must not look in the log as if it had been sent.
    EXPECT_EQ(m_Log.Take(LogLevel::Message, ""), 0);
}

}  // namespace
}  // namespace Engine
