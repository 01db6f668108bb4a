/*
 * Requests rewarded ads from a running shell and checks which callback answers, when it does, and
 * what is reported. Request notes each answer under the placement's name, and Answers hands the
 * notes over and clears them, so a check covers only what came since the last one. With hasAds on,
 * an ad runs until the test reports its result; with it off, a request waits for an ad or its
 * timeout. Time passes only through Play and Step.
 */
#include <limits>
#include <string>
#include <utility>

#include "engine/services/Outages.h"
#include "events/saving/SerializationContext.h"
#include "shell/ads/AdsTest.h"
#include "shell/developer/SandboxMode.h"

namespace Advertisement {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class RewardedAdsTest : public AdsTest {
protected:
    RewardedAdsTest() { LaunchStarted(); }

    /// Says whether an ad was ready. The answers are noted under the placement's name.
    bool Request(const std::string& name, float timeoutSeconds = 3) {
        const auto note = [&](const std::string& answer) {
            // The line is put together now and kept by value, because the callback can run long
            // after name and answer are gone.
            return Unowned([this, line = name + " " + answer] { m_Answers.push_back(line); });
        };
        const auto evt =
            RequestRewardedAdEvent::Get(name, note("paid"), note("failed"), timeoutSeconds, note("timed out"))
                .SendGlobal();
        // Tells how things stood when the request was made. An ad that comes during the wait does
        // not show up here.
        return evt->isReady;
    }

    static void Finish() { Ads().ReportRewardedResult(RewardedResult::Finished); }

    /// Those since the last call.
    std::vector<std::string> Answers() { return std::exchange(m_Answers, {}); }

private:
    std::vector<std::string> m_Answers;
};

TEST_F(RewardedAdsTest, AnswersAndReportsEachResult) {
    const struct {
        RewardedResult result;
        std::string_view answer;
        std::string_view report;
    } cases[] = {
        {RewardedResult::Skipped, "chest failed", "rw_chest_skip level=1 total_shown_rw_count=1"},
        {RewardedResult::Finished, "chest paid", "rw_chest_success level=1 total_shown_rw_count=2"},
        {RewardedResult::Failed, "chest failed", "rw_chest_fail level=1 total_shown_rw_count=2"},
        {static_cast<RewardedResult>(9), "chest failed", "rw_chest_unknown level=1 total_shown_rw_count=2"},
    };
    // The cases share one launch, so the count runs on: the skipped and the finished ad add one
    // each, which makes 2, and the failed one adds nothing. A result outside the enum is treated
    // like a failure, with a report name of its own.
    for (const auto& [result, answer, report] : cases) {
        SCOPED_TRACE(report);
        EXPECT_TRUE(Request("chest"));
        EXPECT_THAT(Answers(), IsEmpty());
        Ads().ReportRewardedResult(result);
        EXPECT_THAT(Answers(), ElementsAre(answer));
        EXPECT_EQ(TakeMessages(report), 1);
        EXPECT_EQ(TakeMessages("Analytics: rw_chest_click"), 1);
        EXPECT_EQ(TakeMessages("Analytics: rw_click"), 1);
        EXPECT_EQ(TakeMessages("Crash service: rw_"), 2);
    }
    EXPECT_EQ(TakeMessages("Analytics: watched_rewarded level=1 total_shown_rw_count=1"), 1);
    EXPECT_EQ(TakeMessages("Crash service: watched_rewarded"), 1);
}

TEST_F(RewardedAdsTest, SandboxModePaysAtOnceWithoutAnAd) {
    // This launch leaves the service unstarted, so the empty list of starts at the end shows that
    // the payment did without it.
    Launch();
    Sandbox::SandboxMode::Variable()->SetValue(true);
    EXPECT_TRUE(Request("chest"));
    EXPECT_THAT(Answers(), ElementsAre("chest paid"));
    EXPECT_EQ(TakeMessages("rw_chest_success level=1 total_shown_rw_count=2"), 1);
    EXPECT_THAT(Ads().starts, IsEmpty());
}

TEST_F(RewardedAdsTest, AnEarlyRequestStartsTheServiceAndWaitsForIt) {
    Launch();
    EXPECT_FALSE(Request("chest"));
    Play(2.9);
    EXPECT_THAT(Ads().starts, SizeIs(1));
    EXPECT_EQ(Ads().rewarded, 0);

    // The start arrives a tenth of a second before the default three seconds run out. The request
    // is still paid, although Play(1) goes past that deadline.
    Ads().Notifications().started.Invoke();
    Play(1);
    Finish();
    EXPECT_THAT(Answers(), ElementsAre("chest paid"));
}

TEST_F(RewardedAdsTest, OverlappingRequestsTimeOutTogetherAtTheLatestDeadline) {
    Ads().hasAds = false;
    Request("first", 1);
    Play(0.5);
    Request("second", 2);
    // The first request alone would end at 1 second and the second at 0.5 + 2 = 2.5. At 2.4
    // neither has been answered; at 2.6 both have, in the order in which they were made.
    Play(1.9);
    EXPECT_THAT(Answers(), IsEmpty());
    Play(0.2);
    EXPECT_THAT(Answers(), ElementsAre("first timed out", "second timed out"));
}

TEST_F(RewardedAdsTest, TheLatestRequestGetsTheAdAndNoSecondAdFollows) {
    // The second request gets its ad either within the call or in the frames that follow. In both
    // cases the first is told of its timeout before Finish pays the second, long before its own
    // three seconds are over. Play(4) outlasts both deadlines, so a second ad would have had time
    // to appear.
    for (const bool isReadyAtOnce : {false, true}) {
        LaunchStarted();
        Ads().hasAds = false;
        Request("first");
        Ads().hasAds = isReadyAtOnce;
        EXPECT_EQ(Request("second"), isReadyAtOnce);
        Ads().hasAds = true;
        Step(2);
        Finish();
        Play(4);
        EXPECT_THAT(Answers(), ElementsAre("first timed out", "second paid"));
        EXPECT_EQ(Ads().rewarded, 1);
    }
}

TEST_F(RewardedAdsTest, ARequestThatCannotWaitLeavesAWaitingOneItsAd) {
    Ads().hasAds = false;
    Request("patient");
    // A hundredth of a second is too short to wait for, so the timeout is answered within the
    // call, before any frame has run. It must not end the wait of the patient request, which has
    // nearly three seconds left.
    EXPECT_FALSE(Request("hasty", 0.01F));
    EXPECT_THAT(Answers(), ElementsAre("hasty timed out"));

    Ads().hasAds = true;
    Step();
    Finish();
    EXPECT_THAT(Answers(), ElementsAre("patient paid"));
}

TEST_F(RewardedAdsTest, AnAdPaysOnceAndOnlyTheRequestItWasShownFor) {
    Request("first");
    EXPECT_FALSE(Request("second"));
    Play(1);
    Finish();
    // The repeated result must neither pay the first request again nor be taken for the second,
    // which is still waiting for its ad and gets it in the step below.
    Finish();
    EXPECT_THAT(Answers(), ElementsAre("first paid"));
    EXPECT_EQ(TakeMessages("Analytics: rw_first_success"), 1);

    Step();
    Ads().ReportRewardedResult(RewardedResult::Skipped);
    EXPECT_THAT(Answers(), ElementsAre("second failed"));
}

TEST_F(RewardedAdsTest, ACancelledWaitIsNeverAnswered) {
    Ads().hasAds = false;
    Request("cancelled", 1);
    // Without this, both requests would share the later deadline and the cancelled one would be
    // answered beside the next.
    CancelRewardedAdEvent::Get().SendGlobal();
    Request("next", 2);
    Play(3);
    EXPECT_THAT(Answers(), ElementsAre("next timed out"));
}

TEST_F(RewardedAdsTest, AnAnswerMayAskAgain) {
    // Makes a new request from inside the answer to an old one. The state of the old request has
    // to be cleared before its callback runs, or the new request would be lost or the old one paid
    // twice.
    const Action askAgain = Unowned([this] { Request("again", 1); });
    RequestRewardedAdEvent::Get("first", askAgain, {}, 0, {}).SendGlobal();
    Finish();
    Finish();
    EXPECT_THAT(Answers(), ElementsAre("again paid"));
    EXPECT_EQ(TakeMessages("Analytics: rw_first_success"), 1);

    Ads().hasAds = false;
    RequestRewardedAdEvent::Get("first", {}, {}, 1, askAgain).SendGlobal();
    // One second for the first wait and one for the wait that its timeout begins, with a little to
    // spare.
    Play(2.2);
    EXPECT_THAT(Answers(), ElementsAre("again timed out"));
}

TEST_F(RewardedAdsTest, NoFailureAroundAnAdCostsAnAnswer) {
    // An exception from the reward itself is logged, and the success is reported all the same.
    RequestRewardedAdEvent::Get("chest", [] { throw std::runtime_error("the chest is gone"); }, {}, 0, {}).SendGlobal();
    Finish();
    EXPECT_EQ(TakeMessages("the chest is gone"), 1);
    EXPECT_EQ(TakeMessages("Analytics: rw_chest_success"), 1);

    // A service that throws when asked for an ad counts as a failed ad, and the answer comes
    // within the call.
    Ads().throws = true;
    Request("broken");
    EXPECT_THAT(Answers(), ElementsAre("broken failed"));
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "the ad service broke"), 1);

    Ads().throws = false;
    Outages::Begin(OutsideService::Crashes);
    // With the counter at the largest int, one more ad must leave it there rather than overflow.
    // The reward is paid and the analytics get their report although the crash service is down;
    // the outage leaves nothing but three logged exceptions.
    SerializationContext::Default().SetInt("total_watched_rw_count", std::numeric_limits<int>::max());
    Request("unreported");
    Finish();
    EXPECT_THAT(Answers(), ElementsAre("unreported paid"));
    EXPECT_EQ(TakeMessages("rw_unreported_success level=1 total_shown_rw_count=2147483647"), 1);
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "the service is down"), 3);
}

}  // namespace
}  // namespace Advertisement
