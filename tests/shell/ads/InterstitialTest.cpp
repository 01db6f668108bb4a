/*
 * Checks when an interstitial may appear, first in the table that turns levels into waiting times
 * and then in a running shell. The fixture launches with an interval of four seconds and sets
 * level 4, so that an offer can succeed. Offers pass kAtOnce where the interval would be in the
 * way, and Play moves the time where the interval is the subject.
 */
#include "shell/ads/AdsTest.h"
#include "shell/ads/InterstitialIntervals.h"
#include "shell/developer/SandboxMode.h"

namespace Advertisement {
namespace {

TEST(InterstitialIntervalsTest, ReadsWhatItCanOfTheTable) {
    const struct {
        std::string_view text;
        int level;
        float seconds;
    } cases[] = {
        {"0-90-10-60-20-30", 9, 90},
        {"0-90-10-60-20-30", 10, 60},
        {"0-90-10-60-20-30", 99, 30},
        {"5-40", 1, 40},
        {"0 - 12.5", 1, 12.5F},
        {"0-40-10", 10, 90},
        {"0-x-10-60", 1, 60},
        {"0-40-10-", 10, 40},
        {"0-50-20-30-10-5", 15, 50},
        {"x-y", 1, 90},
        {"", 1, 90},
    };
    // The text holds pairs of level and seconds: 0-90-10-60-20-30 gives 90 at level 9 and 60 at
    // level 10. A level below the first pair gets that pair's seconds. The search ends at the
    // first level not yet reached, so level 15 in 0-50-20-30-10-5 gets 50. A pair that cannot be
    // read is skipped, but an odd number of parts gives 90 for the whole table.
    for (const auto& [text, level, seconds] : cases) {
        EXPECT_EQ(InterstitialIntervals(text).SecondsAt(level), seconds) << text << " at level " << level;
    }
}

class InterstitialTest : public AdsTest {
protected:
    static constexpr bool kAtOnce = true;

    InterstitialTest() {
        LaunchStarted("interstitial_min_interval: 0-4");
        SetLevel(4);
    }

    /// Offers a moment, and says whether it was taken.
    static bool Offer(bool ignoreTimeInterval = false) {
        const int before = Ads().interstitials;
        RequestInterstitialAdEvent::Get(ignoreTimeInterval).SendGlobal();
        // True only for an ad that begins within the call. One that a later retry shows does not
        // count as this offer's.
        return Ads().interstitials > before;
    }
};

TEST_F(InterstitialTest, NeedsTheLevelAStartedServiceAndNoSandbox) {
    SetLevel(3);
    EXPECT_FALSE(Offer(kAtOnce));
    SetLevel(4);
    EXPECT_TRUE(Offer(kAtOnce));
    Sandbox::SandboxMode::Variable()->SetValue(true);
    EXPECT_FALSE(Offer(kAtOnce));

    Launch();
    SetLevel(4);
    EXPECT_FALSE(Offer(kAtOnce));
}

TEST_F(InterstitialTest, AWholeIntervalFollowsEveryAd) {
    const auto expectWholeInterval = [this](std::string_view after) {
        // 3.9 seconds fall just short of the four and 0.2 more pass them. The accepted offer
        // starts the next interval, so these checks can follow one another.
        Play(3.9);
        EXPECT_FALSE(Offer()) << after;
        Play(0.2);
        EXPECT_TRUE(Offer()) << after;
    };
    expectWholeInterval("the start");
    expectWholeInterval("an interstitial has begun");

    // Counted from the start of the ad, 2 + 3.9 seconds would be enough for the next offer. It is
    // still refused, because the dismissal starts the interval anew.
    Play(2);
    Ads().Notifications().interstitialDismissed.Invoke();
    expectWholeInterval("it has been dismissed");

    RequestRewardedAdEvent::Get("chest", {}, {}, 0, {}).SendGlobal();
    Play(2);
    Ads().ReportRewardedResult(RewardedResult::Skipped);
    expectWholeInterval("a rewarded ad");
}

TEST_F(InterstitialTest, KeepsTryingForOneAdWhileTheRulesAllowIt) {
    Ads().hasAds = false;
    Offer(kAtOnce);
    Play(1.2);
    Ads().hasAds = true;
    EXPECT_FALSE(Offer(kAtOnce));
    Play(2);
    EXPECT_EQ(Ads().interstitials, 1);

    Ads().hasAds = false;
    Offer(kAtOnce);
    // Falling below the level ends the wait for good. Neither the regained level nor the returning
    // ads revive it, so the count stays at one.
    SetLevel(1);
    Play(0.6);
    SetLevel(4);
    Ads().hasAds = true;
    Play(2);
    EXPECT_EQ(Ads().interstitials, 1);
}

TEST_F(InterstitialTest, AreNumberedOverLaunchesAndCanComeUnasked) {
    Offer(kAtOnce);
    EXPECT_EQ(TakeMessages("interstitial_shown level=4 total_shown_interstitial_count=1"), 1);
    // Three times the interval passes without an unasked ad in the mode that the fixture launched
    // with.
    Play(12);
    EXPECT_EQ(Ads().interstitials, 1);

    LaunchStarted("{interstitial_mode: 2, interstitial_min_level: 1, interstitial_min_interval: 0-7}");
    Play(9.8);
    // The service's own count begins at zero with the launch, while the number in the report below
    // carries on from the one before.
    EXPECT_EQ(Ads().interstitials, 0);
    Play(0.4);
    EXPECT_EQ(TakeMessages("total_shown_interstitial_count=2"), 1);
}

}  // namespace
}  // namespace Advertisement
