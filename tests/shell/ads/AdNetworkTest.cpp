/*
 * Checks when the ad service is started: both the ten-second wait and the second level must be
 * reached, in whichever order, and a later level doesn't start it again. The scripted service
 * records the setups it is given.
 */
#include "shell/BuildSettings.h"
#include "shell/ads/AdsTest.h"

namespace Advertisement {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using AdNetworkTest = AdsTest;

TEST_F(AdNetworkTest, StartsAfterTenSecondsWithTheSettingsOfTheBuild) {
    Launch();
    ::Core::BuildSettings::Set(
        {.adAppKey = "key", .adBannerUnit = "b", .adInterstitialUnit = "i", .adRewardedUnit = "r"});
    SetLevel(2);
    Play(9.8);
    EXPECT_THAT(Ads().starts, IsEmpty());

    // 9.8 + 0.4 = 10.2 s passes the limit; the level was already 2, so time alone held the start
    // back.
    Play(0.4);
    ASSERT_THAT(Ads().starts, SizeIs(1));
    const AdSetup& setup = Ads().starts.front();
    EXPECT_EQ(setup.appKey, "key");
    EXPECT_THAT(setup.bannerUnits, ElementsAre("b"));
    EXPECT_THAT(setup.interstitialUnits, ElementsAre("i"));
    EXPECT_THAT(setup.rewardedUnits, ElementsAre("r"));
    EXPECT_FALSE(setup.debug);
}

TEST_F(AdNetworkTest, LeavesANewPlayerAloneUntilTheSecondLevel) {
    Launch();
    Play(11);
    EXPECT_THAT(Ads().starts, IsEmpty());

    SetLevel(2);
    EXPECT_THAT(Ads().starts, SizeIs(1));
    SetLevel(3);
    EXPECT_THAT(Ads().starts, SizeIs(1));
}

}  // namespace
}  // namespace Advertisement
