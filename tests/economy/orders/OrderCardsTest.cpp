#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "economy/orders/OrdersTest.h"
#include "economy/orders/ui/OrderCards.h"
#include "engine/content/Resources.h"

namespace Orders {
namespace {

/// The strip without a queue behind it, with cards of a frame for each line and two customers.
class OrderCardsTest : public OrdersTest {
protected:
    /// Longer than a card takes to grow in or fade away.
    static constexpr double kSettled = 1;

    void SetUp() override {
        WriteContent("data/Customers.yaml", R"(
- {name: Pictures, SpriteCollection: {items: [icons/cup, icons/diamond]}}
- {name: Dealer, RandomCollectionItemProvider: {collection: Customers/Pictures}}
)");
        WriteContent("blueprints/card.yaml", R"(
rect: {anchor: left, pivot: [0, 0.5], size: [200, 100]}
components:
  - OrderUIElement:
      m_IconImages: [./L0/Icon, ./L1/Icon, ./L2/Icon]
      m_IconButtons: [./L0/Icon, ./L1/Icon, ./L2/Icon]
      m_CompletedIndicators: [./L0/Done, ./L1/Done, ./L2/Done]
      m_AllCompletedIndicators: [./L0/AllDone, ./L1/AllDone, ./L2/AllDone]
      m_Orders: [./L0, ./L1, ./L2]
      m_GoldRewardText: ./Gold
      m_ItemRewardImage: ./Reward
      m_CharImage: ./Customer
      m_Button: ./Deliver
children:
  - {name: L0, children: [{name: Done, components: [Image]}, {name: AllDone, components: [Image]}, {name: Icon, components: [Image, Button]}]}
  - {name: L1, children: [{name: Done, components: [Image]}, {name: AllDone, components: [Image]}, {name: Icon, components: [Image, Button]}]}
  - {name: L2, children: [{name: Done, components: [Image]}, {name: AllDone, components: [Image]}, {name: Icon, components: [Image, Button]}]}
  - {name: Gold, components: [Text]}
  - {name: Reward, components: [Image]}
  - {name: Customer, components: [Image]}
  - {name: Deliver, components: [Image, Button]}
)");
        AddBoard(1, 1, R"(
- name: Orders
  rect: {size: [700, 100]}
  components:
    - Canvas
    - ScrollView: {content: ./Strip, vertical: false}
    - OrderCards:
        m_OrderUIContainer: ./Strip
        m_OrderScrollRect: .
        m_OrdersLayout: ./Strip
        m_NoOrderElement: ./NoOrders
        m_CharSpriteProvider: Customers/Dealer
        m_UIElementBlueprint: card
  children:
    - {name: Strip, rect: {anchorMin: [0, 0], anchorMax: [0, 1], pivot: [0, 0.5]}, components: [AnimatedHorizontalLayoutGroup]}
    - {name: NoOrders, components: [Text]}
)");
        Step();
    }

    static OrderCards& Cards() { return Get<OrderCards>("Orders"); }
    static bool SignShown() { return Node("Orders/NoOrders").ActiveSelf(); }
    /// The orders of the cards that show, from the left.
    static std::vector<std::shared_ptr<Order>> Strip() {
        std::vector<std::shared_ptr<Order>> orders;
        SceneNode& strip = Node("Orders/Strip");
        for (int i = 0; i < strip.ChildCount(); ++i) {
            if (strip.Child(i).ActiveSelf())
                orders.push_back(strip.Child(i).GetComponent<OrderUIElement>()->GetOrder());
        }
        return orders;
    }
    static Ref<OrderUIElement> CardOf(const std::shared_ptr<Order>& order) { return Cards().GetOrderUIElement(order); }
};

TEST_F(OrderCardsTest, ACardGrowsInForEachOrderAndGoesBackToThePoolOfItsLengthOnceItHasFaded) {
    const auto tea = MakeOrder({"Tea1"});
    const auto pair = MakeOrder({"Tea2", "Cake1"});
    Cards().CreateCard(tea);
    Cards().CreateCard(pair);
    EXPECT_EQ(CardOf(tea)->GetTransform().LocalScale().x, 0);
    Play(kSettled);
    EXPECT_EQ(CardOf(tea)->GetTransform().LocalScale().x, 1);
    EXPECT_THAT(Strip(), testing::ElementsAre(tea, pair));
    const Ref<OrderUIElement> teaCard = CardOf(tea);

    int removed = 0;
    Cards().RemoveCard(tea, {Owner::None(), [&] { ++removed; }});
    // It fades where it stands, and only then makes room.
    EXPECT_THAT(Strip(), testing::ElementsAre(tea, pair));
    EXPECT_FALSE(teaCard->GetFinishButton()->Interactable());
    Play(kSettled);
    EXPECT_EQ(removed, 1);
    EXPECT_THAT(Strip(), testing::ElementsAre(pair));

    // An order of one line takes the idle card; one of two lines cannot, and gets a new one.
    const auto cake = MakeOrder({"Cake2"});
    const auto other = MakeOrder({"Cake1", "Tea1"});
    Cards().CreateCard(cake);
    Cards().CreateCard(other);
    EXPECT_EQ(CardOf(cake), teaCard);
    EXPECT_NE(CardOf(other), CardOf(pair));
    EXPECT_EQ(CardOf(cake)->GetOrder(), cake);
}

TEST_F(OrderCardsTest, ReadyCardsStandFirstWhileTheFadingOneKeepsItsPlace) {
    const auto orders =
        std::vector{MakeOrder({"Tea1"}), MakeOrder({"Tea2"}), MakeOrder({"Cake1"}), MakeOrder({"Cake2"})};
    for (const auto& order : orders) Cards().CreateCard(order);
    orders[3]->items[0]->candidateInstances.emplace({std::make_shared<ItemInstance>(Template("Cake2"))});
    Cards().ArrangeCards({orders[3]}, {orders[0], orders[1], orders[2]}, true);
    EXPECT_THAT(Strip(), testing::ElementsAre(orders[3], orders[0], orders[1], orders[2]));
    EXPECT_TRUE(CardOf(orders[3])->IsCompleted());
    EXPECT_FALSE(CardOf(orders[0])->IsCompleted());

    const Ref<OrderUIElement> fading = CardOf(orders[0]);
    Cards().RemoveCard(orders[0], {});
    Cards().ArrangeCards({orders[2]}, {orders[3], orders[1]}, true);
    EXPECT_THAT(Strip(), testing::ElementsAre(orders[2], orders[0], orders[3], orders[1]));
    EXPECT_FALSE(CardOf(orders[3])->IsCompleted());
    // Its items still fly to it.
    EXPECT_EQ(Cards().DeliveryTarget(orders[0], 0), Ref<Transform>(&fading->GetItemIconTransform(0)));
}

TEST_F(OrderCardsTest, TheSignShowsWhileNoOrderHasACard) {
    EXPECT_TRUE(SignShown());
    const auto order = MakeOrder({"Tea1"});
    Cards().CreateCard(order);
    Play(kSettled);
    EXPECT_FALSE(SignShown());
    Cards().RemoveCard(order, {});
    Play(kSettled);
    EXPECT_TRUE(SignShown());
    EXPECT_EQ(Node("Orders/NoOrders").GetTransform().LocalScale().x, 1);
}

TEST_F(OrderCardsTest, TheTableOfCardsComplainsOfOrdersThatItDoesNotKnowOrKnowsAlready) {
    const auto order = MakeOrder({"Tea2"}, 5);
    EXPECT_THROW(
        {
            try {
                Cards().GetOrderUIElement(order);
            } catch (const std::out_of_range& error) {
                EXPECT_STREQ(error.what(), "Order Tea 2-5 does not have a ui element.");
                throw;
            }
        },
        std::out_of_range);
    EXPECT_EQ(Cards().UnsetOrderUIElement(order), nullptr);
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "Order does not have a ui element."), 1);
    int removed = 0;
    Cards().RemoveCard(order, {Owner::None(), [&] { ++removed; }});
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "Order does not have a ui element."), 1);
    Play(kSettled);
    EXPECT_EQ(removed, 0);

    Cards().CreateCard(order);
    Cards().SetOrderUIElement(order, CardOf(order));
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "Order Tea 2-5 already has a ui element. It is the same."), 1);
    Cards().SetOrderUIElement(order, nullptr);
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "Order Tea 2-5 already has a ui element. It is not the same."), 1);
}

}  // namespace
}  // namespace Orders
