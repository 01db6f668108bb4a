/*
 * Checks how the global settings are loaded, validated and overridden by the remote configuration.
 * Get loads on first use and then keeps returning the same object, so a test writes its files
 * before the first call or relaunches to have them read afresh.
 */
#include <filesystem>

#include "events/EventsTest.h"
#include "events/settings/GlobalSettings.h"

namespace Settings {
namespace {

using Tunables = Events::EventsTest;

TEST_F(Tunables, AreLoadedOnceAndTriedAgainWhileMissing) {
    std::filesystem::remove(m_Options.contentFolder / "data/Settings/GlobalSettings.yaml");
    EXPECT_THAT(GlobalSettings::Get,
                testing::ThrowsMessage<MissingReferenceError>(testing::StrEq("Global settings could not be loaded")));

    // The failed load was not remembered, so the same run picks up the file now. It sets only the
    // 8.5; the exponent 0.60 is a default.
    WriteContent("data/Settings/GlobalSettings.yaml", "GlobalSettings: {OrderGeneratorBaseEnergy: 8.5}");
    EXPECT_EQ(GlobalSettings::Get().EnergyEquationRepresentation(), "Energy Target := 8.50 + (i ^ 0.60)");
    EXPECT_EQ(&GlobalSettings::Get(), &GlobalSettings::Get());
}

TEST_F(Tunables, RefuseADivisorOfZero) {
    WriteContent("data/Settings/GlobalSettings.yaml", "GlobalSettings: {RechargeTimeDivider: 0}");
    EXPECT_THAT(ContentErrorOf(GlobalSettings::Get), testing::HasSubstr("RechargeTimeDivider must be positive"));
}

TEST_F(Tunables, FollowTheRemoteConfiguration) {
    EXPECT_TRUE(GlobalSettings::Get().RechargeHybridEnabled());
    EXPECT_EQ(GlobalSettings::Get().RechargeHybridRewardedTimeMilliseconds(), 3'600'000);
    EXPECT_EQ(GlobalSettings::Get().EnableBubble(), 0);

    // The remote time is multiplied by 60,000, as from minutes to milliseconds: 100000 becomes
    // 6,000,000,000, which no longer fits in 32 bits. The default of 3,600,000 is one hour.
    WriteContent("remote_config.yaml",
                 "{recharge_hybrid_enabled: 0, recharge_hybrid_rw_time: 100000, enable_bubble: 2}");
    Relaunch();
    Step();
    EXPECT_FALSE(GlobalSettings::Get().RechargeHybridEnabled());
    EXPECT_EQ(GlobalSettings::Get().RechargeHybridRewardedTimeMilliseconds(), 6'000'000'000);
    EXPECT_EQ(GlobalSettings::Get().EnableBubble(), 2);
}

}  // namespace
}  // namespace Settings
