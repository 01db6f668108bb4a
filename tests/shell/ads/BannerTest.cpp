/*
 * Fires the ad service's banner notifications by hand and checks what they do to the BannerVisible
 * variable, the backdrop and the counts of loads and removals. The input is the BannerEnabled
 * variable, which a test sets through the launch settings or while the shell runs. The last test
 * leaves the service aside and measures a strip laid out for several screens.
 */
#include "framework/variables/VariableKinds.h"
#include "shell/ads/AdsTest.h"

namespace Advertisement {
namespace {

class BannerTest : public AdsTest {
protected:
    static void SetWanted(bool isWanted) { Var::Get<BoolVariable>("BannerEnabled")->SetValue(isWanted); }
    static bool IsVisible() { return Var::GetVal<bool>("BannerVisible"); }
};

TEST_F(BannerTest, TheVariableAndTheBackdropFollowTheService) {
    LaunchStarted("banner_enabled: 1");
    EXPECT_EQ(Ads().bannerLoads, 1);
    AddScene("[{name: Banner, components: [BannerBGEnabler: {bg: ./Back}], children: [{name: Back, active: false}]}]");
    Step();

    AdNotifications& service = Ads().Notifications();
    const struct {
        BindableEvent<>& notification;
        std::string_view logged;
        bool isVisible;
        bool hasBackdrop;
    } steps[] = {
        {service.bannerLoaded, "OnTarvoltBannerLoaded", true, true},
        {service.bannerCollapsed, "OnTarvoltBannerCollapsed", true, false},
        {service.bannerExpanded, "OnTarvoltBannerExpanded", true, true},
        {service.bannerFailed, "OnTarvoltBannerFailed", false, false},
    };
    // The steps build on each other within one launch: the expansion has to bring back the
    // backdrop that the collapse hid, and the failure has a visible banner to take away.
    for (const auto& [notification, logged, isVisible, hasBackdrop] : steps) {
        notification.Invoke();
        EXPECT_EQ(TakeMessages(logged), 1);
        EXPECT_EQ(IsVisible(), isVisible) << logged;
        EXPECT_EQ(Node("Banner/Back").ActiveSelf(), hasBackdrop) << logged;
    }
}

TEST_F(BannerTest, OneThatLoadsAfterItWasSwitchedOffIsRemovedToo) {
    LaunchStarted();
    EXPECT_EQ(Ads().bannerLoads, 0);
    SetWanted(true);
    EXPECT_EQ(Ads().bannerLoads, 1);

    // The service throws while the banner is switched off, and the exception has to end in the
    // log. The load that arrives later is for a banner that is no longer wanted, so the removal
    // count stands at one and stays there.
    Ads().throws = true;
    SetWanted(false);
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "the ad service broke"), 1);
    Ads().throws = false;
    Ads().Notifications().bannerLoaded.Invoke();
    EXPECT_EQ(Ads().bannerRemovals, 1);
    Play(1.1);
    EXPECT_FALSE(IsVisible());
    EXPECT_EQ(Ads().bannerRemovals, 1);
}

TEST_F(BannerTest, OneThatIsSwitchedOffAndOnAgainStays) {
    LaunchStarted("banner_enabled: 1");
    Ads().Notifications().bannerLoaded.Invoke();
    SetWanted(false);
    EXPECT_FALSE(IsVisible());

    SetWanted(true);
    Ads().Notifications().bannerLoaded.Invoke();
    // Gives a removal left over from switching off the time to strike the new banner.
    Play(1.1);
    EXPECT_TRUE(IsVisible());
    EXPECT_EQ(Ads().bannerRemovals, 1);
}

TEST_F(BannerTest, TheStripIsAsHighAsTheBannerAndTheUnsafeEdge) {
    const struct {
        float dpi;
        float inset;
        float height;
    } cases[] = {{480, 40, 202}, {120, 0, 40}, {0, 40, 40}};
    // At 480 dpi the banner takes 202 - 40 = 162 units above the inset. A quarter of the density
    // gives a quarter of that, 40.5, of which 40 remain. With a density of 0 only the inset
    // counts.
    for (const auto& [dpi, inset, height] : cases) {
        m_Options.screen = {.unsafe = {.bottom = inset}, .dpi = dpi};
        Relaunch();
        AddScene("[{name: Strip, rect: {size: [300, 1]}, components: [BannerResizer]}]");
        EXPECT_EQ(Node("Strip").GetTransform().Size(), Vec2(300, height)) << dpi;
    }
}

}  // namespace
}  // namespace Advertisement
