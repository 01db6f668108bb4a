/*
 * Drives one reward popup from purchase to closed window. Buy makes the offer open the popup, a
 * tap on Claim or Watch settles it, and the tests compare what was given (m_Earned), what the card
 * was told (m_Card.seen) and the state of the window. m_Ad decides how an ad request ends; with
 * Ad::Held nothing is answered until a test calls one of the callbacks in m_Held.
 */
#include <string>

#include <gmock/gmock.h>

#include "economy/shop/ResourceRewardPopup.h"
#include "economy/shop/ShopTest.h"
#include "engine/text/Text.h"
#include "shell/popup/Popup.h"

namespace Shop {
namespace {

using OrrinTemplateProjects::UI::Popup;
using testing::ElementsAre;
using testing::IsEmpty;

/// The popup window, and the reward popup waiting beside it with its claim and ad buttons.
class ResourceRewardPopupTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        AddPopupWindow();
        AddScene(R"(
- name: Waiting
  components: [Canvas: {enabled: false}]
  children:
    - name: Reward
      rect: {size: 600}
      components:
        - ResourceRewardPopup: {rewardedButton: ./Watch, claimButton: ./Claim, rewardText: ./Amount,
                                rewardImage: ./Icon}
      children:
        - {name: Icon, components: [Image]}
        - {name: Amount, components: [Text]}
        - {name: Claim, rect: {position: [-150, 0], size: 100}, components: [Image, Button]}
        - name: Watch
          rect: {position: [150, 0], size: 100}
          components: [Image, Button, RewardedButton: {m_VideoImage: ./Video, m_ProgressImage: ./Progress}]
          children: [{name: Video, components: [Image]}, {name: Progress, components: [Image]}]
)",
                 "Popups");
        Step();
    }

    /// Buys the offer of 10 energy, or 30 after an ad, and lets the window open.
    void Buy() {
        m_Offer->TryPurchaseItem(m_Card.Success(), m_Card.Fail(), m_Card.Timeout());
        Play(1);
    }

    static bool IsOpen() { return Popup::IsOpenWith(Node("Window/Panel/Content/Reward")); }
    static bool CanClaim() { return Get<Engine::Button>("Window/Panel/Content/Reward/Claim").Interactable(); }
    void Claim() { Tap(Node("Window/Panel/Content/Reward/Claim")); }
    void Watch() { Tap(Node("Window/Panel/Content/Reward/Watch")); }

    // Initialised with the fixture, before SetUp runs, and used again by every Buy of a test. The
    // first entry is the amount for Claim, the second the amount for a watched ad.
    std::shared_ptr<RewardedShopItem> m_Offer = Make<RewardedShopItem>(
        "RewardedShopItem: {m_PaymentDatas: [{quantity: 10, type: Free}, {quantity: 30}], m_Icon: icons/energy}");
};

TEST_F(ResourceRewardPopupTest, ClaimingGivesThePlainAmountAndClosesTheWindow) {
    Buy();
    ASSERT_TRUE(IsOpen());
    // With the exit disabled the player has to choose between the claim and the ad.
    EXPECT_FALSE(Get<Engine::Button>("Window/Panel/Exit").Enabled());
    EXPECT_EQ(Get<Engine::Text>("Window/Panel/Content/Reward/Amount").GetText(), "<sprite name=ENERGY>  +10");
    EXPECT_EQ(Get<Engine::Image>("Window/Panel/Content/Reward/Icon").GetSprite()->Name(), "energy");

    Claim();
    EXPECT_THAT(m_Earned, ElementsAre("Energy 10"));
    EXPECT_THAT(m_Card.seen, ElementsAre("success"));
    Play(1.5);
    EXPECT_EQ(Popup::Instance()->GetState(), Popup::State::Closed);
}

TEST_F(ResourceRewardPopupTest, AMissedAdLeavesTheWindowOpenWithTheClaimOfferedAgain) {
    Buy();
    m_Ad = Ad::Held;
    // The member pointers let one body cover both ways of missing an ad. The claim is off while
    // the ad is pending and comes back after either answer.
    for (const auto missed : {&HeldAd::failed, &HeldAd::timedOut}) {
        Watch();
        EXPECT_FALSE(CanClaim());
        Play(0.5);
        (m_Held.*missed)();
        Play(1);
        EXPECT_TRUE(IsOpen());
        EXPECT_TRUE(CanClaim());
    }
    EXPECT_THAT(m_Earned, IsEmpty());
    EXPECT_THAT(m_AdRequests, ElementsAre("energy 3", "energy 3"));

    Watch();
    // The two missed ads leave nothing behind: the third pays 30 once, and the claim stays off
    // while the window closes.
    m_Held.watched();
    EXPECT_THAT(m_Earned, ElementsAre("Energy 30"));
    EXPECT_FALSE(CanClaim());
    Play(1.5);
    EXPECT_EQ(Popup::Instance()->GetState(), Popup::State::Closed);
}

TEST_F(ResourceRewardPopupTest, AnAdThatFailsAtOnceNeverTakesTheClaimAway) {
    Buy();
    // This ad answers during the request itself. A popup that switched the claim off after making
    // the request would have had its answer already and would leave the claim off.
    m_Ad = Ad::Failed;
    Watch();
    EXPECT_TRUE(CanClaim());
}

TEST_F(ResourceRewardPopupTest, EachShowingAnswersOnlyForItself) {
    Buy();
    Claim();
    Play(1.5);
    // Two ad showings in a row, between two claims, would reveal handlers left over from an
    // earlier showing: those would add entries to m_Earned, which must hold exactly one per Buy.
    for (int i = 0; i < 2; ++i) {
        Buy();
        Watch();
        Play(1.5);
    }
    Buy();
    Claim();
    EXPECT_THAT(m_Earned, ElementsAre("Energy 10", "Energy 30", "Energy 30", "Energy 10"));
    EXPECT_THAT(m_Card.seen, ElementsAre("success", "success", "success", "success"));
}

}  // namespace
}  // namespace Shop
