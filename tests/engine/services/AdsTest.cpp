/*
 * Plays the house ads over a full-screen game button and checks what the game hears and which taps
 * still reach it. The fixture puts every notification, rewarded result and tap on the button into
 * one list, so a test can compare their order. Heard() plays a frame before it empties that list,
 * because answers arrive in a later frame than the request. Tests other than the one about
 * starting call Start() first, which swallows the "started" entry.
 */
#include "engine/content/Blueprint.h"
#include "engine/content/Resources.h"
#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "engine/services/AdService.h"
#include "engine/services/Outages.h"
#include "engine/ui/Button.h"
#include "support/GestureTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The game's own ad blueprints, over a game that is one button as large as the tallest screen.
class AdsTest : public Testing::GestureTest {
protected:
    static constexpr float kBottomInset = 40;
    static constexpr double kCardSeconds = 5;

    AdsTest() {
        m_Options.screen = {.height = ScreenSetup::kMaxHeight, .unsafe = {.bottom = kBottomInset}};
        UseGameContent();
        // The game's canvas has a very high sorting order, and an ad still has to come out on top
        // of it.
        AddScene(R"(
- name: Game
  components: [Canvas: {sortingOrder: 10000}, GraphicRaycaster, InputDispatcher, Image, Button]
)");
        Get<Button>("Game").OnClick().AddListener(Note("game"));

        AdNotifications& notifications = Ads().Notifications();
        notifications.started.AddListener(Note("started"));
        notifications.interstitialDismissed.AddListener(Note("dismissed"));
        notifications.bannerLoaded.AddListener(Note("loaded"));
        notifications.bannerFailed.AddListener(Note("no banner"));
        Ads().SetRewardedResultCallback(
            {Owner::None(), [this](RewardedResult result) { m_Heard.push_back(EnumName(result)); }});
    }

    static AdService& Ads() { return AdService::Get(); }

    void Start() {
        Ads().Start({});
        Heard();
    }

    // The view is kept until the test reads the list, so the text must outlive the call, as a
    // literal does.
    Action Note(std::string_view what) {
        return {Owner::None(), [this, what] { m_Heard.push_back(what); }};
    }

    /// Plays a frame, and gives what has been heard since the last call.
    std::vector<std::string_view> Heard() {
        Step();
        return std::exchange(m_Heard, {});
    }

    std::vector<std::string_view> m_Heard;
};

TEST_F(AdsTest, HasAdsOnceItHasStartedAndLoadsNoneBeforeItShowsOne) {
    // Asking before the start is answered with a failure instead of being ignored. The second
    // Start() must not give a second "started".
    Ads().ShowRewarded();
    Ads().Start({});
    Ads().Start({});
    EXPECT_FALSE(Ads().IsRewardedAvailable() || Ads().IsInterstitialReady());

    EXPECT_THAT(Heard(), ElementsAre("Failed", "started"));
    EXPECT_TRUE(Ads().IsRewardedAvailable() && Ads().IsInterstitialReady());
    EXPECT_THAT(Resources::FindLoaded<Blueprint>(), IsEmpty());
}

TEST_F(AdsTest, TheCardCoversTheGameAndFinishesInRealTime) {
    Start();
    Time::SetTimeScale(0);
    Ads().ShowRewarded();
    EXPECT_FALSE(Ads().IsRewardedAvailable() || Ads().IsInterstitialReady());
    // The two far corners and the middle stand for the whole screen. The card must keep each of
    // these taps from the game.
    for (const Vec2& spot : {Vec2(1), Screen::Size() / 2.0F, Screen::Size() - 1.0F}) Tap(spot);
    // Half a second short of the card's end leaves room for the frame that Heard() plays.
    Play(kCardSeconds - 0.5);
    EXPECT_THAT(Heard(), IsEmpty());

    Play(0.5);
    Tap("Game");
    EXPECT_THAT(Heard(), ElementsAre("Finished", "game"));
    EXPECT_TRUE(Ads().IsRewardedAvailable());
}

TEST_F(AdsTest, SkippingEndsEitherKindOfAdOnce) {
    Start();
    Ads().ShowRewarded();
    EXPECT_TRUE(Node("HouseAd/Card/RewardNote").ActiveSelf());
    Tap("HouseAd/Skip");
    EXPECT_THAT(Heard(), ElementsAre("Skipped"));

    Ads().ShowInterstitial();
    EXPECT_FALSE(Node("HouseAd/Card/RewardNote").ActiveSelf());
    Tap("HouseAd/Skip");
    // Plays past the moment when the card would have ended by itself, so a timer left running
    // would show up as a second "dismissed".
    Play(kCardSeconds);
    EXPECT_THAT(Heard(), ElementsAre("dismissed"));
}

TEST_F(AdsTest, AdsOutlastTheSceneTheyCameUpIn) {
    Start();
    // Makes the scene that is about to go the active one, so ads that were simply created in the
    // active scene would vanish with it.
    SceneManager::Get().SetActiveScene(*SceneManager::Get().FindScene("Test"));
    Ads().LoadBanner();
    Ads().ShowRewarded();
    SceneManager::Get().UnloadScene("Test");
    Play(kCardSeconds + 0.1);

    EXPECT_THAT(Heard(), ElementsAre("loaded", "Finished"));
    EXPECT_NO_THROW(Node("HouseBanner"));
}

TEST_F(AdsTest, ThereIsOneBannerAtMostAndItStandsInTheSafeArea) {
    // One unit above the inset, so the point lies inside a banner that stands on the safe area's
    // lower edge.
    const Vec2 onBanner(Screen::Width() / 2, kBottomInset + 1);
    Start();
    for (int i = 0; i < 2; ++i) {
        Ads().LoadBanner();
        EXPECT_THAT(Heard(), ElementsAre("loaded"));
    }
    EXPECT_EQ(Node("HouseBanner/Strip").GetTransform().WorldBounds().y, kBottomInset);
    Tap(onBanner);
    EXPECT_THAT(Heard(), IsEmpty());

    Ads().LoadBanner();
    // Destroying removes the banner and also calls off the load that has not been answered yet:
    // the list holds neither "loaded" nor "no banner", and the tap gets through to the game.
    Ads().DestroyBanner();
    Step();
    Tap(onBanner);
    EXPECT_THAT(Heard(), ElementsAre("game"));
}

TEST_F(AdsTest, AnOutageFailsTheAdThatIsShowingAndLeavesNoOthers) {
    Start();
    Ads().ShowRewarded();
    Outages::Begin(OutsideService::Ads);
    Ads().LoadBanner();
    Play(kCardSeconds + 0.1);

    // The card's full time has passed and there is no "Finished", so an ad caught by the outage
    // gives no reward.
    EXPECT_THAT(Heard(), ElementsAre("no banner", "Failed"));
    EXPECT_FALSE(Ads().IsRewardedAvailable() || Ads().IsInterstitialReady());
}

}  // namespace
}  // namespace Engine
