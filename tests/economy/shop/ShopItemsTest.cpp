/*
 * Buys through PurchaseUtility and through the shop items themselves, with no card on screen, and
 * compares the records kept by the ShopTest fixture. The inputs are m_Balance for what the player
 * owns, m_Ad for how an ad ends and m_Queue.next for what is in demand. An item passes its price
 * to the payment, and the payment's answer decides what is given, what is announced and which
 * callback of m_Card runs. The flash sale tests call Initialize and ReStock directly, and the
 * saved template id carries the pick from one call to the next.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "economy/shop/PurchaseUtility.h"
#include "economy/shop/ShopTest.h"
#include "events/saving/SerializationContext.h"

namespace Shop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(ShopTest, PaysEachKindOfPrice) {
    // The spent column lists attempts, not successes: 49 gold against a price of 50 still records
    // "Gold 50 deal" and then answers "fail". A free price ignores its cost of 50 and succeeds on
    // a balance of 0.
    const struct {
        PaymentType type;
        int cost;
        int balance;
        std::vector<std::string> spent;
        std::vector<std::string> seen;
    } cases[] = {
        {PaymentType::Free, 50, 0, {}, {"success"}},
        {PaymentType::Gold, 50, 50, {"Gold 50 deal"}, {"success"}},
        {PaymentType::Gold, 50, 49, {"Gold 50 deal"}, {"fail"}},
        {PaymentType::Diamond, 5, 9, {"Diamond 5 deal"}, {"success"}},
        {PaymentType::Diamond, 5, 4, {"Diamond 5 deal"}, {"fail"}},
    };
    for (const auto& c : cases) {
        // Both currencies get the same balance, so a row needs one number. The two records are
        // emptied because they would otherwise pile up from row to row.
        m_Balance = {{ResourceType::Gold, c.balance}, {ResourceType::Diamond, c.balance}};
        m_Spent.clear();
        m_Card.seen.clear();
        PurchaseUtility::TryPurchase({.quantity = 1, .type = c.type, .cost = c.cost}, "deal", m_Card.Success(),
                                     m_Card.Fail(), m_Card.Timeout(), "ad");
        EXPECT_EQ(m_Spent, c.spent) << &c - cases;
        EXPECT_EQ(m_Card.seen, c.seen) << &c - cases;
    }
    EXPECT_THAT(m_AdRequests, IsEmpty());
}

TEST_F(ShopTest, ARewardedPriceWaitsTwoSecondsForItsAd) {
    // The fixture answers each request within the call, so no frame has to pass between the three
    // outcomes. The cost of 7 is ignored, which the empty m_Spent shows, and each request is
    // recorded as the ad's name followed by its wait in seconds.
    for (const Ad ad : {Ad::Watched, Ad::Failed, Ad::NeverCame}) {
        m_Ad = ad;
        PurchaseUtility::TryPurchase({.type = PaymentType::Rewarded, .cost = 7}, "deal", m_Card.Success(),
                                     m_Card.Fail(), m_Card.Timeout(), "Energy");
    }
    EXPECT_THAT(m_Card.seen, ElementsAre("success", "fail", "timeout"));
    EXPECT_THAT(m_AdRequests, ElementsAre("Energy 2", "Energy 2", "Energy 2"));
    EXPECT_THAT(m_Spent, IsEmpty());
}

TEST_F(ShopTest, APriceOfNoKnownTypeIsRefusedWithoutAnAnswer) {
    // The cast gives a value that the payment does not handle. It logs the number and calls none
    // of the three callbacks, so a caller cannot count on an answer for such a price.
    PurchaseUtility::TryPurchase({.type = static_cast<PaymentType>(1), .cost = 3}, "deal", m_Card.Success(),
                                 m_Card.Fail(), m_Card.Timeout(), "ad");
    EXPECT_EQ(m_Log.Take(LogLevel::Error, "payment type 1 cannot be paid"), 1);
    EXPECT_THAT(m_Card.seen, IsEmpty());
    EXPECT_THAT(m_Spent, IsEmpty());
    // A rewarded price is not taken from a balance, so SpendResource reports false for it.
    EXPECT_FALSE(PurchaseUtility::SpendResource(PaymentType::Rewarded, 3, "deal"));
}

TEST_F(ShopTest, AnEnergyPackForDiamondsNamesWhatItSells) {
    // Enough for one pack at 10 and not for two, so the same pack shows both a sale and a refusal.
    m_Balance[ResourceType::Diamond] = 12;
    const auto pack = Make<ResourceShop>(
        "ResourceShop: {m_ResourcesType: Energy, m_PaymentData: {quantity: 50, type: Diamond, cost: "
        "10}}");
    EXPECT_EQ(pack->Name(), "ENERGY");
    EXPECT_EQ(pack->ItemTemplateId(), ResourceShopItem::kEnergyStockId);

    pack->TryPurchaseItem(m_Card.Success(), m_Card.Fail(), m_Card.Timeout());
    // The spending is labelled in lower case, although Name() gives the capitals that a card
    // shows.
    EXPECT_THAT(m_Spent, ElementsAre("Diamond 10 energy"));
    EXPECT_THAT(m_Earned, ElementsAre("Energy 50"));
    EXPECT_THAT(m_Announced, ElementsAre("sold 1"));
    EXPECT_THAT(m_Card.seen, ElementsAre("success"));
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Analytics: 50_energy_earned_from_rewarded level=1"), 1);

    // Two diamonds are left: not enough for another.
    pack->TryPurchaseItem(m_Card.Success(), m_Card.Fail(), m_Card.Timeout());
    EXPECT_THAT(m_Earned, ElementsAre("Energy 50"));
    // The refusal is announced with the same number as the sale, 1, because the number follows
    // from the pack and not from the outcome.
    EXPECT_THAT(m_Announced, ElementsAre("sold 1", "unsold 1"));
    EXPECT_THAT(m_Card.seen, ElementsAre("success", "fail"));
}

TEST_F(ShopTest, APackChoosesItsPurchaseSoundBySizeAndResource) {
    // The size limit lies between 40 and 41 for both Energy (0, then 1) and Diamond (2, then 3).
    // Gold stays at 0 even with 100.
    const struct {
        std::string_view type;
        int quantity;
        std::string announced;
    } cases[] = {
        {"Energy", 40, "sold 0"},  {"Energy", 41, "sold 1"}, {"Diamond", 40, "sold 2"},
        {"Diamond", 41, "sold 3"}, {"Gold", 100, "sold 0"},
    };
    for (const auto& c : cases) {
        m_Announced.clear();
        // No payment type is given, which makes the pack free, so every row succeeds without a
        // balance.
        Make<ResourceShop>(
            fmt::format("ResourceShop: {{m_ResourcesType: {}, m_PaymentData: {{quantity: {}}}}}", c.type, c.quantity))
            ->TryPurchaseItem(m_Card.Success(), m_Card.Fail(), m_Card.Timeout());
        EXPECT_THAT(m_Announced, ElementsAre(c.announced)) << &c - cases;
    }
}

TEST_F(ShopTest, AnItemBoughtWithAnAdGoesToTheInboxOncePerQuantity) {
    const auto offer =
        Make<ItemShop>("ItemShop: {m_ItemTemplate: Items/Tea/Tea2, m_PaymentData: {quantity: 3, type: Rewarded}}");
    offer->TryPurchaseItem(m_Card.Success(), m_Card.Fail(), m_Card.Timeout());

    // One watched ad pays for the whole quantity: three equal inbox entries, but a single
    // announcement and a single "success".
    ASSERT_EQ(m_Inbox.size(), 3);
    EXPECT_EQ(m_Inbox[0]->Template()->id, 102);
    EXPECT_EQ(m_Inbox[1], m_Inbox[0]);
    EXPECT_EQ(m_Inbox[2], m_Inbox[0]);
    // Reads as the item name "Tea 2" followed by a wait of 2 seconds.
    EXPECT_THAT(m_AdRequests, ElementsAre("Tea 2 2"));
    EXPECT_THAT(m_Announced, ElementsAre("sold 4"));
    EXPECT_THAT(m_Card.seen, ElementsAre("success"));
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Analytics: purchased_item level=1 item_name=Tea 2"), 1);
}

TEST_F(ShopTest, AnAdThatFailsAnnouncesTheFailureAndOneThatNeverCameDoesNot) {
    const auto offer = Make<ItemShop>("ItemShop: {m_ItemTemplate: Items/Tea/Tea2, m_PaymentData: {type: Rewarded}}");
    // Both outcomes reach the card, through different callbacks, but only the failure is
    // announced. That is why m_Card.seen ends with two entries and m_Announced with one.
    m_Ad = Ad::Failed;
    offer->TryPurchaseItem(m_Card.Success(), m_Card.Fail(), m_Card.Timeout());
    m_Ad = Ad::NeverCame;
    offer->TryPurchaseItem(m_Card.Success(), m_Card.Fail(), m_Card.Timeout());

    EXPECT_THAT(m_Card.seen, ElementsAre("fail", "timeout"));
    EXPECT_THAT(m_Announced, ElementsAre("unsold 4"));
    EXPECT_THAT(m_Inbox, IsEmpty());
}

TEST_F(ShopTest, AFreeItemIsGivenAtOnce) {
    // Without m_PaymentData the price is free and the quantity is 1, hence the single inbox entry.
    Make<ItemShop>("ItemShop: {m_ItemTemplate: Items/Tea/Tea1}")
        ->TryPurchaseItem(m_Card.Success(), m_Card.Fail(), m_Card.Timeout());
    EXPECT_THAT(m_Spent, IsEmpty());
    EXPECT_THAT(m_Card.seen, ElementsAre("success"));
    EXPECT_EQ(m_Inbox.size(), 1);
}

TEST_F(ShopTest, ARewardedOfferGivesThePlainAmountOrTheLargerOneAfterItsPopup) {
    const auto offer =
        Make<RewardedShopItem>("RewardedShopItem: {m_PaymentDatas: [{quantity: 10, type: Free}, {quantity: 30}]}");
    EXPECT_EQ(offer->Name(), "ENERGY");
    // The offer shows its first entry, the plain 10; the 30 of the second entry is paid through
    // OnRewarded.
    EXPECT_EQ(offer->GetPaymentData().quantity, 10);

    offer->TryPurchaseItem(m_Card.Success(), m_Card.Fail(), m_Card.Timeout());
    ASSERT_TRUE(m_RewardPopup);
    EXPECT_EQ(m_RewardPopup->ShopItem, offer);
    // The sale is announced when the popup is requested, before the player has received anything.
    EXPECT_THAT(m_Announced, ElementsAre("sold 0"));
    // Nothing is given, and the card waits, until the player chooses.
    EXPECT_THAT(m_Earned, IsEmpty());
    EXPECT_THAT(m_Card.seen, IsEmpty());

    // Both answers are called on one event to see each amount. The event pays for each call, so
    // keeping a showing to a single answer is up to the popup that uses it.
    m_RewardPopup->OnClaim();
    m_RewardPopup->OnRewarded();
    EXPECT_THAT(m_Earned, ElementsAre("Energy 10", "Energy 30"));
    EXPECT_THAT(m_Card.seen, ElementsAre("success", "success"));
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Analytics: 30_energy_earned_from_rewarded"), 1);
}

TEST_F(ShopTest, TheFlashSalePicksTheOptionMostInDemandAndKeepsItUntilARestock) {
    const auto sale = Make<RenewableShopItem>(
        "RenewableShopItem: {BundleId: 7, m_RenewOptions: [Items/Tea/Tea1, Items/Tea/Tea2, Items/Tea/Tea3]}");
    // Tea2 and Tea3 each occur in three of these five entries. The pick is Tea2, which stands
    // before Tea3 in m_RenewOptions.
    m_Queue.next = {{Template("Tea2"), Template("Tea3")},
                    {Template("Tea3")},
                    {Template("Tea2")},
                    {Template("Tea3")},
                    {Template("Tea2")}};
    sale->Initialize();
    EXPECT_EQ(sale->Template(), Template("Tea2"));
    EXPECT_EQ(SerializationContext::Default().GetInt("7_current_template_id"), 102);

    // Demand now points to Tea3 alone, yet the saved id 102 wins, so a second Initialize does not
    // change a running sale.
    m_Queue.next = {{Template("Tea3")}};
    sale->Initialize();
    EXPECT_EQ(sale->Template(), Template("Tea2"));

    // ReStock clears the pick by saving -1; the new choice is made by the Initialize that follows,
    // from the demand at that time.
    sale->ReStock();
    EXPECT_EQ(SerializationContext::Default().GetInt("7_current_template_id"), -1);
    sale->Initialize();
    EXPECT_EQ(sale->Template(), Template("Tea3"));

    // Without any demand the first option is the pick.
    m_Queue.next.clear();
    sale->ReStock();
    sale->Initialize();
    EXPECT_EQ(sale->Template(), Template("Tea1"));
}

TEST_F(ShopTest, APickThatIsNoLongerAnOptionIsChosenAnew) {
    // The saved id 105 belongs to neither option. Initialize must drop it, choose by demand and
    // save 102 in its place. The key starts with the BundleId, so sales with different ids keep
    // separate picks.
    SerializationContext::Default().SetInt("3_current_template_id", 105);
    m_Queue.next = {{Template("Tea2")}};
    const auto sale =
        Make<RenewableShopItem>("RenewableShopItem: {BundleId: 3, m_RenewOptions: [Items/Tea/Tea1, Items/Tea/Tea2]}");
    sale->Initialize();
    EXPECT_EQ(sale->Template(), Template("Tea2"));
    EXPECT_EQ(SerializationContext::Default().GetInt("3_current_template_id"), 102);
}

TEST_F(ShopTest, AFlashSaleSourcePartCountsByTheLevelItWouldMergeTheBoardTo) {
    const auto sale = Make<RenewableShopItem>(
        "RenewableShopItem: {BundleId: 1, m_StockQuantity: 1, m_RenewOptions: [Items/Tea/Tea4, Items/Kettle/Kettle1]}");
    m_Queue.next = {{Template("Tea4")}};
    // One kettle part on the board, and one more makes the next level.
    Place("Kettle1", 0);
    // The part on the board and the one on sale would merge to level 2, so Kettle1 counts 2. That
    // beats Tea4, which is wanted once, although Tea4 is listed first.
    EXPECT_EQ(sale->GetPriority(Template("Kettle1")), 2);
    sale->Initialize();
    EXPECT_EQ(sale->Template(), Template("Kettle1"));
}

TEST_F(ShopTest, AFlashSaleItemCountsATenthOfWhatTheBoardsSourcesCanStillMake) {
    const auto sale =
        Make<RenewableShopItem>("RenewableShopItem: {BundleId: 2, m_RenewOptions: [Items/Tea/Tea2, Items/Tea/Tea1]}");
    m_Queue.next = {{Template("Tea2")}};
    // A kettle that drops twenty first teas.
    Place("Kettle2", 0);
    // This board draws nothing, so the kettle has no indicator.
    m_Log.Take(LogLevel::Exception, "Create source indicator graphic not successful");
    // Twenty possible drops divided by ten give 2 for Tea1, against 1 for the single request for
    // Tea2. Tea1 therefore wins from second place in the options.
    EXPECT_EQ(sale->GetPriority(Template("Tea1")), 2);
    EXPECT_EQ(sale->GetPriority(Template("Tea2")), 1);
    sale->Initialize();
    EXPECT_EQ(sale->Template(), Template("Tea1"));
}

TEST_F(ShopTest, ASectionRefusesARewardedOfferWithoutItsSecondEntry) {
    // The entry is checked while the section is built, so the error comes before anything can be
    // bought. MakeSection runs inside the lambda so that ContentErrorOf can catch it.
    EXPECT_THAT(ContentErrorOf([this] { MakeSection("[RewardedShopItem: {m_PaymentDatas: [{quantity: 10}]}]"); }),
                testing::HasSubstr("needs a claim and a rewarded entry"));
}

}  // namespace
}  // namespace Shop
