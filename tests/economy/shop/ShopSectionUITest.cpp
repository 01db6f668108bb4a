/*
 * Shows shop sections on real cards and checks stock, prices, buttons and the daily restock of a
 * flash sale, then checks how a long scroll list hides distant entries. Each shop test goes
 * through Show, which relaunches at a chosen time and builds the section and its screen anew;
 * saved values meant to outlive that are pushed and given a frame first. Timing is part of what is
 * tested: Step counts frames and Play counts seconds, and a test that reads the screen too early
 * sees the state before a refresh.
 */
#include <chrono>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "economy/shop/ShopSectionUI.h"
#include "economy/shop/ShopTest.h"
#include "engine/device/DeviceClock.h"
#include "engine/layout/ContentSizeFitter.h"
#include "engine/text/Text.h"
#include "events/accessors/Level.h"
#include "events/records/CatalogueEvents.h"
#include "events/records/SceneEvents.h"
#include "events/saving/SerializationContext.h"
#include "shell/time/TimeManager.h"

namespace Shop {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// 2026-01-15, 12:00 UTC, a Thursday; local time is UTC.
constexpr int64_t kNoonOn15th = 1'768'478'400'000;
// In milliseconds, like unixMilliseconds, so noon plus 11 hours and 58 minutes is 23:58 on the
// same day.
constexpr int64_t kHour = 3'600'000;
constexpr int64_t kMinute = 60'000;
/// The section fills its cards on start and refreshes a flash sale 20 frames later.
constexpr int kRefreshed = 25;

/// A section of two cards, each with an info button and a buy button that holds the price.
class ShopSectionUITest : public ShopTest {
protected:
    // Written once in the constructor, because a test may call Show several times and every scene
    // it builds uses this blueprint.
    ShopSectionUITest() {
        WriteContent("blueprints/card.yaml", R"(
components:
  - Image
  - ShopItemUI: {m_ItemImage: ./Icon, m_DescriptionText: ./Description, m_PurchaseButton: ./Buy,
                 m_CostText: ./Buy/Label, m_InfoButton: ./Info}
children:
  - {name: Icon, components: [Image]}
  - {name: Description, components: [Text]}
  - {name: Info, components: [Image, Button]}
  - {name: Buy, components: [Image, Button], children: [{name: Label, components: [Text]}]}
)");
    }

    // Left empty because the base set-up has to follow the relaunch, which needs the time that a
    // test passes to Show. Show calls ShopTest::SetUp itself.
    void SetUp() override {}

    /// Launches at `now` and shows the items in a section of this type.
    void Show(std::string_view items, std::string_view type = "Resource", int64_t now = kNoonOn15th) {
        // The time must be set before Relaunch to apply to the new launch. The base set-up, the
        // time manager and the ping listener come after it, since each launch needs its own.
        m_Options.unixMilliseconds = now;
        Relaunch();
        ShopTest::SetUp();
        TimeManagement::TimeManager::CreateSingletonInstance();
        Listen<SceneManagement::PingSceneEvent>([this](auto& /*evt*/) { ++m_Pings; });
        const Ref<ShopSection> section = MakeSection(items, type);
        AddScene(fmt::format(R"(
- name: Screen
  components: [Canvas]
  children:
    - {{name: Timer, components: [Text: {{enabled: false}}]}}
    - name: Cards
      components: [Canvas: {{enabled: false}}, ShopSectionUI: {{m_ShopSection: {}, m_Canvas: ., m_TimeText: ../Timer}}]
      children:
        - {{name: Card$i, repeat: 2, blueprint: card}}
)",
                             "Shop/" + section->Name()));
        // One frame starts the section and fills its cards. The flash sale's later refresh has not
        // run yet, and some tests buy in that gap.
        Step();
    }

    static ShopItemUI& Card(int i) { return Get<ShopItemUI>(fmt::format("Screen/Cards/Card{}", i)); }
    static std::string Description(int i) {
        return std::string(Get<Engine::Text>(fmt::format("Screen/Cards/Card{}/Description", i)).GetText());
    }
    static std::string Cost(int i) {
        return std::string(Get<Engine::Text>(fmt::format("Screen/Cards/Card{}/Buy/Label", i)).GetText());
    }
    // Both parts are needed: a sold-out card hides the whole button, while a button in view may
    // still refuse presses.
    static bool CanBuy(int i) {
        const auto& buy = Node(fmt::format("Screen/Cards/Card{}/Buy", i));
        return buy.ActiveSelf() && buy.GetComponent<Engine::Button>()->Interactable();
    }
    static std::string Timer() { return std::string(Get<Engine::Text>("Screen/Timer").GetText()); }

    int m_Pings = 0;
};

// No stock quantity is given, so the tests that use this item see the default of 5.
constexpr std::string_view kTeaForGold =
    "[ItemShop: {m_ItemTemplate: Items/Tea/Tea2, m_Consumable: true, m_PaymentData: {type: Gold, cost: 10}}]";

TEST_F(ShopSectionUITest, ACountedItemSellsOutAndComesBackWithARestock) {
    // Five purchases cost 50 of the 100 gold, so it is the stock and not the money that ends the
    // sale.
    m_Balance[ResourceType::Gold] = 100;
    Show(kTeaForGold);
    EXPECT_EQ(Description(0), "5  LEFT");
    // No frames are needed between the presses, because a gold payment is answered within the call
    // and frees the card for the next one.
    for (int i = 0; i < 5; ++i) Card(0).OnPurchaseButton();
    EXPECT_EQ(Description(0), "OUT OF STOCK");
    EXPECT_FALSE(Node("Screen/Cards/Card0/Buy").ActiveSelf());
    // The count is saved under the template id, here 102 for Tea 2.
    EXPECT_EQ(SerializationContext::Default().GetInt("shop_item_102_quantity"), 0);
    EXPECT_EQ(m_Inbox.size(), 5);

    Card(0).Restock(Card(0).ShopItem());
    EXPECT_EQ(Description(0), "5  LEFT");
    EXPECT_TRUE(CanBuy(0));
    EXPECT_EQ(SerializationContext::Default().GetInt("shop_item_102_quantity"), 5);
}

TEST_F(ShopSectionUITest, AFailedPaymentLeavesTheStockAndTheButtonAsTheyWere) {
    Show(kTeaForGold);
    Card(0).OnPurchaseButton();
    EXPECT_EQ(Description(0), "5  LEFT");
    EXPECT_TRUE(CanBuy(0));
    EXPECT_THAT(m_Announced, ElementsAre("unsold 4"));
    // The count is first saved by a successful purchase, so a failed one leaves no key at all
    // rather than a key holding 5.
    EXPECT_FALSE(SerializationContext::Default().Contains("shop_item_102_quantity"));
}

TEST_F(ShopSectionUITest, ACardWaitsForItsPurchaseAndIsUsableAgainAfterAMissedAd) {
    Show("[ResourceShop: {m_ResourcesType: Diamond, m_PaymentData: {quantity: 5, type: Rewarded}}]");
    m_Ad = Ad::NeverCame;
    Card(0).OnPurchaseButton();
    EXPECT_TRUE(CanBuy(0));
    EXPECT_THAT(m_Earned, IsEmpty());

    // An ad that has not answered yet keeps the card busy: a second press only pulses.
    Action watched;
    // At Critical priority this listener runs before the fixture's own. It keeps the success
    // callback and then clears it and the timeout on the event, so the fixture, still set to
    // NeverCame, has nothing to call and the purchase stays open until the test runs watched().
    Listen<Advertisement::RequestRewardedAdEvent>(
        [&](auto& evt) {
            watched = evt.onSuccess;
            evt.onSuccess = nullptr;
            evt.onTimeout = nullptr;
        },
        Priority::Critical);
    Card(0).OnPurchaseButton();
    Card(0).OnPurchaseButton();
    // Three presses but two requests: the one that timed out and the one being held. The press on
    // the busy card asked for nothing.
    EXPECT_EQ(m_AdRequests.size(), 2);
    EXPECT_FALSE(CanBuy(0));
    ASSERT_TRUE(watched);
    watched();
    EXPECT_TRUE(CanBuy(0));
    EXPECT_THAT(m_Earned, ElementsAre("Diamond 5"));
    EXPECT_EQ(Description(0), "5");
}

TEST_F(ShopSectionUITest, ThePriceReadsByItsType) {
    const struct {
        std::string_view payment;
        std::string text;
    } cases[] = {
        {"{type: Free}", "<size=120%><align=\"center\">FREE"},
        {"{type: Rewarded}", "<size=120%><align=\"center\"><sprite name=REWARDED> FREE"},
        {"{type: Gold, cost: 120}", "<size=120%><align=\"center\"><sprite name=GOLD>120"},
        {"{type: Diamond, cost: 8}", "<size=120%><align=\"center\"><sprite name=DIAMOND>8"},
    };
    for (const auto& c : cases) {
        Show(fmt::format("[ResourceShop: {{m_PaymentData: {}}}]", c.payment));
        EXPECT_EQ(Cost(0), c.text) << c.payment;
        // A resource pack has no info to show. Its info button is hidden by a scale of zero and
        // not by deactivating the node, so tests have to look at the scale.
        EXPECT_EQ(Node("Screen/Cards/Card0/Info").GetTransform().LocalScale(), Vec3(0));
    }
}

TEST_F(ShopSectionUITest, AFreeOfferPingsTheShopFromLevelThreeOn) {
    for (const int level : {2, 3}) {
        Show("[ResourceShop: {m_PaymentData: {type: Free}}]");
        // The level is set after Show has bound the card, so SetValues binds it again to make the
        // new level count.
        LevelProgression::Level::Variable()->SetValue(level);
        Card(0).SetValues(Card(0).ShopItem());
        // The ping is delayed: none after four frames, one after two more. m_Pings is not reset
        // between rounds, which works because the round at level 2 ends at 0.
        Step(4);
        EXPECT_EQ(m_Pings, 0) << level;
        Step(2);
        EXPECT_EQ(m_Pings, level == 3 ? 1 : 0) << level;
    }
}

TEST_F(ShopSectionUITest, MoreItemsThanCardsFillWhatThereIs) {
    Show(R"([ResourceShop: {m_ResourcesType: Gold}, ResourceShop: {m_ResourcesType: Energy},
             ResourceShop: {m_ResourcesType: Diamond}])");
    // Items are dealt to cards in order, so Gold and Energy get one and Diamond is left over with
    // a single error. The section must still switch its canvas on afterwards.
    EXPECT_EQ(m_Log.Take(LogLevel::Error, "Not enough shop item ui on Flash Sale"), 1);
    EXPECT_EQ(Card(1).ShopItem()->Name(), "ENERGY");
    Step(5);
    EXPECT_TRUE(Get<Engine::Canvas>("Screen/Cards").Enabled());
}

TEST_F(ShopSectionUITest, TheInfoButtonShowsTheItemOnceHoweverOftenTheCardIsBound) {
    Show(R"([ItemShop: {m_ItemTemplate: Items/Tea/Tea2}, ResourceShop: {m_ResourcesType: Gold}])");
    std::vector<std::string> shown;
    Listen<Catalogue::ShowInfoEvent>([&](auto& evt) { shown.push_back(evt.itemTemplate->visibleName); });
    // With the binding done by Show, the card is now bound three times. Unless each binding
    // replaces the click handler of the last, one press would show the item three times.
    Card(0).SetValues(Card(0).ShopItem());
    Card(0).Restock(Card(0).ShopItem());
    Get<Engine::Button>("Screen/Cards/Card0/Info").OnClick().Invoke();
    EXPECT_THAT(shown, ElementsAre("Tea 2"));
    EXPECT_EQ(Node("Screen/Cards/Card0/Info").GetTransform().LocalScale(), Vec3(1));

    // Bound to an item without info, the card forgets the one before.
    Card(0).SetValues(Card(1).ShopItem());
    // The handlers are invoked directly, although the button is scaled to zero, to prove that the
    // tea's handler is gone and not merely out of reach.
    Get<Engine::Button>("Screen/Cards/Card0/Info").OnClick().Invoke();
    EXPECT_THAT(shown, ElementsAre("Tea 2"));
    EXPECT_EQ(Node("Screen/Cards/Card0/Info").GetTransform().LocalScale(), Vec3(0));
}

constexpr std::string_view kSale = R"([RenewableShopItem: {BundleId: 1, m_StockQuantity: 2,
    m_RenewOptions: [Items/Tea/Tea1, Items/Tea/Tea2]}])";

TEST_F(ShopSectionUITest, TheSaleRestocksWhenOpenedOnAnotherDayOfTheMonth) {
    SerializationContext::Default().SetInt("day_and_month", 14);
    // Saves day 14 and lets a frame pass, so the value is there after the relaunch on the 15th.
    SerializationContext::Default().Push();
    Step();
    Show(kSale, "FlashSale");
    // Bought before the refresh, so the count drops from 2 to 1 and its return to 2 can only come
    // from a restock.
    Card(0).OnPurchaseButton();
    EXPECT_EQ(Description(0), "1  LEFT");
    // The first pick was made without this demand. Tea 2 can therefore appear only if the restock
    // chooses again.
    m_Queue.next = {{Template("Tea2")}};
    Step(kRefreshed);
    EXPECT_EQ(Description(0), "2  LEFT");
    EXPECT_EQ(Card(0).ShopItem()->Name(), "Tea 2");
    EXPECT_EQ(SerializationContext::Default().GetInt("day_and_month"), 15);

    // The same day: the pick and what is left stay.
    Card(0).OnPurchaseButton();
    SerializationContext::Default().Push();
    Step();
    // Demand for the other tea would change the pick if this launch restocked. An hour later it is
    // still the 15th, so Tea 2 and the one item left must stay.
    m_Queue.next = {{Template("Tea1")}};
    Show(kSale, "FlashSale", kNoonOn15th + kHour);
    Step(kRefreshed);
    EXPECT_EQ(Card(0).ShopItem()->Name(), "Tea 2");
    EXPECT_EQ(Description(0), "1  LEFT");
}

TEST_F(ShopSectionUITest, TheSaleRestocksOnceAt2359AndCountsDownANewDayAtMidnight) {
    // The start is 23:58:00. After the refresh and a second of play, just under two minutes
    // remain, and the timer rounds down to 00H:01M.
    Show(kSale, "FlashSale", kNoonOn15th + 11 * kHour + 58 * kMinute);
    Step(kRefreshed);
    Play(1);
    Card(0).OnPurchaseButton();
    EXPECT_EQ(Timer(), "00H:01M");
    EXPECT_EQ(Description(0), "1  LEFT");

    // A minute later the clock is past 23:59, which is the moment of the restock, and less than a
    // minute remains.
    Play(60);
    EXPECT_EQ(Timer(), "00H:00M");
    EXPECT_EQ(Description(0), "2  LEFT");
    Card(0).OnPurchaseButton();
    // Still within 23:59. The count stays at 1, so the restock runs once in that minute and not on
    // every check.
    Play(30);
    EXPECT_EQ(Description(0), "1  LEFT");
    // Now past midnight. The timer starts a new day at 23H:59M, but the change of day brings no
    // second restock while the shop is open.
    Play(30);
    EXPECT_EQ(Timer(), "23H:59M");
    EXPECT_EQ(Description(0), "1  LEFT");
}

TEST_F(ShopSectionUITest, ASaleSwitchedOffRemembersTheDay) {
    Show(kSale, "FlashSale", kNoonOn15th + 24 * kHour);
    // Overwrites the saved day, so the 16 found below must have been written when the section was
    // switched off. The launch is 24 hours after the 15th.
    SerializationContext::Default().SetInt("day_and_month", 3);
    Node("Screen/Cards").SetActive(false);
    EXPECT_EQ(SerializationContext::Default().GetInt("day_and_month"), 16);
}

}  // namespace
}  // namespace Shop

namespace Shop {
namespace {

/// A list 1000 high of ten entries 500 high, each with a body and a size fitter, that culls what scrolls far away.
class ScrollCullingTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        // Each entry takes its height of 500 from its own LayoutElement, so hiding a Body does not
        // move the others, and the content is 5000 high in all. It hangs from the top edge, and
        // without inertia it stays where ScrollBy puts it.
        AddScene(R"(
- name: Screen
  components: [Canvas]
  children:
    - name: List
      rect: {size: [400, 1000]}
      components: [ScrollView: {content: ./Content, inertia: false}, ScrollRectDisabler]
      children:
        - name: Content
          rect: {anchor: fill-top, pivot: [0.5, 1]}
          components:
            - VerticalLayoutGroup: {controlChildWidth: true, controlChildHeight: true}
            - ContentSizeFitter: {verticalFit: PreferredSize}
          children:
            - name: Entry$i
              repeat: 10
              components: [LayoutElement: {preferredHeight: 500}, ContentSizeFitter]
              children: [{name: Body}]
)",
                 "List");
        Step(2);
    }

    /// Moves the content up, as a scroll down the list would.
    static void ScrollBy(float distance) {
        Transform& content = Node("Screen/List/Content").GetTransform();
        content.SetAnchoredPosition(content.AnchoredPosition() + Vec2(0, distance));
    }
    // One character per entry from top to bottom, '#' where the Body is active and '.' where it is
    // not.
    static std::string Shown() {
        std::string shown;
        for (int i = 0; i < 10; ++i)
            shown += Node(fmt::format("Screen/List/Content/Entry{}/Body", i)).ActiveSelf() ? '#' : '.';
        return shown;
    }
};

TEST_F(ScrollCullingTest, RecomputesOnlyOnceTheContentHasMovedFourHundredFromItsStart) {
    // One short of the threshold, so even the entries far below the view are still active.
    ScrollBy(399);
    Step();
    EXPECT_EQ(Shown(), "##########");

    ScrollBy(1);
    Step();
    // At 400 the view covers 400 to 1400 of the content. Entry4 starts at 2000, 600 below the
    // view, and stays; Entry5 starts at 2500, 1100 below it, and is hidden.
    EXPECT_EQ(Shown(), "#####.....");
    // Culling leaves the entry itself active, so it keeps its place in the layout, and turns off
    // its Body and its size fitter.
    EXPECT_TRUE(Node("Screen/List/Content/Entry9").ActiveSelf());
    EXPECT_FALSE(Get<Engine::ContentSizeFitter>("Screen/List/Content/Entry9").Enabled());

    // The distance counts from where the list was at the start, not from the last recomputation.
    ScrollBy(1600);
    Step();
    // At 2000 the view covers 2000 to 3000. Entry2 ends 500 above it and Entry7 starts 500 below
    // it, so both stay, while Entry1 and Entry8 are 1000 away and hidden. Bodies hidden earlier,
    // such as Entry5's, have come back.
    EXPECT_EQ(Shown(), "..######..");
}

}  // namespace
}  // namespace Shop
