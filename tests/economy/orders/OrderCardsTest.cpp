/*
 * Checks the strip of order cards: how cards grow in, fade and return to a pool, how ready orders
 * move to the front, and how the tutorial hand points at one. The fixtures build on one another
 * through SetUp. The first drives the strip directly with orders made by hand, the second puts an
 * order queue and a board behind it, and the third fills that queue with three orders and makes
 * two of them ready. Tests advance time with Play and so choose the moment at which they look,
 * during an animation or after it.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "board/core/Board.h"
#include "board/graphics/ItemContainer.h"
#include "economy/orders/OrderManager.h"
#include "economy/orders/OrdersTest.h"
#include "economy/orders/ui/OrderCards.h"
#include "engine/content/Resources.h"
#include "engine/ui/Button.h"
#include "events/records/CatalogueEvents.h"
#include "events/saving/SerializationContext.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/tutorial/TutorialOverlay.h"

namespace Orders {
namespace {

/// The strip without a queue behind it, with cards of a frame for each line and two customers.
class OrderCardsTest : public OrdersTest {
protected:
    /// Longer than a card takes to grow in or fade away.
    static constexpr double kSettled = 1;

    void SetUp() override { Build(); }

    /// `more` is YAML of further nodes beside the strip, on a board of one row.
    void Build(std::string_view more = {}, int boardWidth = 1) {
        WriteContent("data/Spotlight.yaml", "Material: {}");
        WriteContent("data/Customers.yaml", R"(
- {name: Pictures, SpriteCollection: {items: [icons/cup, icons/diamond]}}
- {name: Dealer, RandomCollectionItemProvider: {collection: Customers/Pictures}}
)");
        // The entries of the lists belong together by position: a line has its icon, its own mark
        // and its whole-order mark at the same place in each. The images start switched on, which
        // is why a line beyond an order's length can still show both marks.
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
  - {name: Deliver, rect: {anchor: right, size: 60}, components: [Image, Button]}
)");
        // The node names here are what the helpers below look up, such as "Orders/Strip" and
        // "Orders/NoOrders", so they have to change together. Further nodes are appended beside
        // the strip's top node, so their text has to start at the same indentation.
        AddBoard(boardWidth, 1, std::string(R"(
- name: Orders
  rect: {size: [700, 100]}
  components:
    - Canvas: {sortingOrder: 10}
    - GraphicRaycaster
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
)") + std::string(more));
        AddScene(Testing::kTutorialOverlay, "Shared");
        Step();
    }

    static OrderCards& Cards() { return Get<OrderCards>("Orders"); }
    static bool SignShown() { return Node("Orders/NoOrders").ActiveSelf(); }
    /// The orders of the cards that show, from the left.
    static std::vector<std::shared_ptr<Order>> Strip() {
        std::vector<std::shared_ptr<Order>> orders;
        SceneNode& strip = Node("Orders/Strip");
        for (int i = 0; i < strip.ChildCount(); ++i) {
            // A card back in its pool no longer shows and is left out, while a fading one is still
            // active and counts.
            if (strip.Child(i).ActiveSelf())
                orders.push_back(strip.Child(i).GetComponent<OrderUIElement>()->GetOrder());
        }
        return orders;
    }
    static Ref<OrderUIElement> CardOf(const std::shared_ptr<Order>& order) { return Cards().GetOrderUIElement(order); }
    /// Which lines have their marks on, "d" for the line's own and "a" for the whole order's.
    static std::string Marks(const Ref<OrderUIElement>& card) {
        // Two characters for each of the three lines, read from the images' enabled flags:
        // "da--da" means both marks on the first and third line and none on the second.
        std::string marks;
        for (const char* line : {"L0", "L1", "L2"}) {
            marks += card->Node().Find(std::string(line) + "/Done")->GetComponent<Image>()->Enabled() ? "d" : "-";
            marks += card->Node().Find(std::string(line) + "/AllDone")->GetComponent<Image>()->Enabled() ? "a" : "-";
        }
        return marks;
    }

    static int TutorialCount() { return SerializationContext::Default().GetInt(OrderCards::kTutorialCountKey, 0); }
    static float HandAlpha() { return Get<Image>("Overlay/Hand").GetColor().a; }
    static float BubbleScale() { return Node("Overlay/Bubble").GetTransform().LocalScale().x; }
    /// The spotlight as the shader takes it: centre in shares of the screen, radius squared.
    static Vec4 Spotlight() {
        return Resources::Load<Material>("Spotlight")->GetVector(Material::PropertyToId("_Focus"));
    }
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

TEST_F(OrderCardsTest, ACardToldThatItsOrderChangedShowsWhatTheOrderAsksForNow) {
    std::vector<Ref<ItemTemplate>> pages;
    Listen<Catalogue::ShowInfoEvent>([&](auto& evt) { pages.push_back(evt.itemTemplate); });
    const auto order = MakeOrder({"Tea1"});
    Cards().CreateCard(order);
    // The order is changed in place, and the update tells its card to look again. Pressing the
    // line's icon then opens the page of the item that the card shows, which makes the change
    // visible to the test.
    order->items.front()->itemTemplate = Template("Cake2");
    Cards().UpdateCard(order);
    CardOf(order)->Node().Find("L0/Icon")->GetComponent<Button>()->OnClick().Invoke();
    EXPECT_THAT(pages, testing::ElementsAre(Template("Cake2")));
    // An order without a card has nothing to show.
    Cards().UpdateCard(MakeOrder({"Tea2"}));
}

TEST_F(OrderCardsTest, ACardTakenBackAsItsOrderGoesGrowsInOnceMoreAndShowsTheNextOrderReady) {
    const auto first = MakeOrder({"Tea1"});
    Cards().CreateCard(first);
    const Ref<OrderUIElement> card = CardOf(first);
    const auto next = MakeOrder({"Cake1"});
    next->items[0]->candidateInstances.emplace({std::make_shared<ItemInstance>(Template("Cake1"))});
    // As the queue does: the fading card goes back to its pool and the next order comes in, already satisfied.
    Cards().RemoveCard(first, {Owner::None(), [&] {
                                   // The pool hands out the same card here, because it was
                                   // returned before this callback runs and the new order also has
                                   // one line.
                                   Cards().CreateCard(next);
                                   Cards().ArrangeCards({next}, {}, true);
                               }});
    // The card has faded before its first growth has ended.
    Play(0.35);
    // At 0.35 s the fade is over and its callback has run, so the card already belongs to the next
    // order. The growth begun for the first order must not carry on into this one, which is why
    // the scale is 0 again.
    ASSERT_EQ(CardOf(next), card);
    EXPECT_EQ(card->GetTransform().LocalScale().x, 0) << "it waits for its own growth";
    Play(kSettled);
    EXPECT_EQ(card->GetTransform().LocalScale().x, 1);
    EXPECT_TRUE(card->IsCompleted());
    EXPECT_EQ(Marks(card), "-a-a-a");
}

TEST_F(OrderCardsTest, AnOrderThatBecomesReadyShowsTheWholeOrdersMarksAloneUntilTheNextCheck) {
    const auto order = MakeOrder({"Tea1", "Cake1"});
    Cards().CreateCard(order);
    const Ref<OrderUIElement> card = CardOf(order);
    order->items[0]->candidateInstances.emplace({std::make_shared<ItemInstance>(Template("Tea1"))});
    Cards().ArrangeCards({}, {order}, false);
    // A line beyond the order's length keeps what the blueprint gave it.
    EXPECT_EQ(Marks(card), "da--da");

    order->items[1]->candidateInstances.emplace({std::make_shared<ItemInstance>(Template("Cake1"))});
    Cards().ArrangeCards({order}, {}, true);
    // With the last argument true, the ready order's card turns off the lines' own marks and shows
    // the whole order's on all three lines. The next check, with false, turns the own marks of the
    // order's two lines back on, while the third line, beyond its length, stays as it was left.
    EXPECT_EQ(Marks(card), "-a-a-a");
    Cards().ArrangeCards({order}, {}, false);
    EXPECT_EQ(Marks(card), "dada-a");

    order->items[1]->candidateInstances.reset();
    Cards().ArrangeCards({}, {order}, true);
    // The second line has lost its item and with it both marks. The third is still "-a" from the
    // check that made the order ready, as the checks since then left it alone.
    EXPECT_EQ(Marks(card), "da---a") << "leaving the state clears no mark of its own";
}

TEST_F(OrderCardsTest, ReadyCardsStandFirstWhileTheFadingOneKeepsItsPlace) {
    const auto orders =
        std::vector{MakeOrder({"Tea1"}), MakeOrder({"Tea2"}), MakeOrder({"Cake1"}), MakeOrder({"Cake2"})};
    for (const auto& order : orders) Cards().CreateCard(order);
    orders[3]->items[0]->candidateInstances.emplace({std::make_shared<ItemInstance>(Template("Cake2"))});
    // The first list holds the ready orders and the second the waiting ones, and the cards follow
    // that sequence: the last card moves to the front and the others keep their order behind it.
    Cards().ArrangeCards({orders[3]}, {orders[0], orders[1], orders[2]}, true);
    EXPECT_THAT(Strip(), testing::ElementsAre(orders[3], orders[0], orders[1], orders[2]));
    EXPECT_TRUE(CardOf(orders[3])->IsCompleted());
    EXPECT_FALSE(CardOf(orders[0])->IsCompleted());

    const Ref<OrderUIElement> fading = CardOf(orders[0]);
    Cards().RemoveCard(orders[0], {});
    // The fading card holds the second place, and the others are laid around it: the ready order
    // takes the first place, the waiting ones the third and fourth.
    Cards().ArrangeCards({orders[2]}, {orders[3], orders[1]}, true);
    EXPECT_THAT(Strip(), testing::ElementsAre(orders[2], orders[0], orders[3], orders[1]));
    // The order still has its candidate, yet its card is not completed: the list in which the
    // order is passed decides, not its items.
    EXPECT_FALSE(CardOf(orders[3])->IsCompleted());
    // Its items still fly to it.
    EXPECT_EQ(Cards().DeliveryTarget(orders[0], 0), Ref<Transform>(&fading->GetItemIconTransform(0)));
}

TEST_F(OrderCardsTest, CardsGlideToTheirNewPlacesWhenOtherOrdersAreReadyInTheSameNumber) {
    const auto tea = MakeOrder({"Tea1"});
    const auto cake = MakeOrder({"Cake1"});
    Cards().CreateCard(tea);
    Cards().CreateCard(cake);
    Cards().ArrangeCards({tea}, {cake}, true);
    // Until the strip has come to rest.
    Play(5 * kSettled);
    const auto x = [](const std::shared_ptr<Order>& order) {
        return CardOf(order)->GetTransform().AnchoredPosition().x;
    };
    ASSERT_LT(x(tea), x(cake));

    // One order is ready before and after, and the last argument is false, so neither the number
    // of ready orders nor the flag tells that anything moved. The cards have to change places all
    // the same.
    Cards().ArrangeCards({cake}, {tea}, false);
    Play(kSettled);
    EXPECT_LT(x(cake), x(tea));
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
    // EXPECT_THROW looks at the type alone, so the text is checked in an inner handler, which
    // throws the error on for the outer check.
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
    // Gives a callback that was wrongly kept the time to run: for an order without a card, the
    // removal must not report an end.
    Play(kSettled);
    EXPECT_EQ(removed, 0);

    Cards().CreateCard(order);
    Cards().SetOrderUIElement(order, CardOf(order));
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "Order Tea 2-5 already has a ui element. It is the same."), 1);
    Cards().SetOrderUIElement(order, nullptr);
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "Order Tea 2-5 already has a ui element. It is not the same."), 1);
}

TEST_F(OrderCardsTest, TheFirstThreeReadyOrdersArePointedAtAndOnlyTheFirstIsSpotlitAndExplained) {
    const auto ready = MakeOrder({"Cake2"});
    const auto waiting = MakeOrder({"Tea1"});
    Cards().CreateCard(ready);
    Cards().CreateCard(waiting);
    Play(kSettled);
    // Neither helper removes the card, so the same order can be shown and delivered several times,
    // and each round tests the next showing.
    const auto showing = [&] {
        Cards().ArrangeCards({ready}, {waiting}, false);
        Play(kSettled);
    };
    const auto deliver = [&] {
        OrderFinishedEvent::Get(ready).SendGlobal();
        Play(kSettled);
    };
    // Taken once the cards have settled. The ready card stays first in the strip, so its button is
    // still there for the comparisons below.
    const Vec3 button = CardOf(ready)->GetFinishButton()->GetTransform().Position();

    showing();
    EXPECT_EQ(TutorialCount(), 1);
    EXPECT_EQ(m_Log.Take(LogLevel::Message, "Order tuto count: 1"), 1);
    EXPECT_EQ(HandAlpha(), 1);
    EXPECT_NEAR(Tutorials::Tutorial::GetHandTransform().Position().x, button.x, 1);
    // The centre is a share of the screen's width, 1080 here, and the third component is a radius
    // squared: 0.125 times 0.125 is 0.015625.
    EXPECT_NEAR(Spotlight().x * 1080, button.x, 1);
    EXPECT_NEAR(Spotlight().z, 0.125F * 0.125F, 1e-5F);
    Play(3);
    EXPECT_EQ(Get<Text>("Overlay/Bubble").GetText(), "Deliver the order to earn some coins!");
    // While it is up, further checks count no showing.
    showing();
    EXPECT_EQ(TutorialCount(), 1);

    deliver();
    EXPECT_FALSE(Cards().IsTutorialVisible());
    EXPECT_EQ(HandAlpha(), 0);
    EXPECT_EQ(BubbleScale(), 0);
    // A squared radius above 1 means a radius wider than the whole screen, against an eighth of it
    // while the spotlight is on.
    EXPECT_GT(Spotlight().z, 1);

    showing();
    EXPECT_EQ(TutorialCount(), 2);
    EXPECT_EQ(HandAlpha(), 1);
    EXPECT_EQ(BubbleScale(), 0) << "no words the second time";
    EXPECT_GT(Spotlight().z, 1) << "no spotlight the second time";
    EXPECT_FALSE(SerializationContext::Default().GetBool(OrderCards::kTutorialShownKey, false));
    deliver();
    showing();
    EXPECT_EQ(TutorialCount(), 3);
    EXPECT_TRUE(SerializationContext::Default().GetBool(OrderCards::kTutorialShownKey, false));
    deliver();
    showing();
    EXPECT_EQ(TutorialCount(), 3);
    EXPECT_EQ(HandAlpha(), 0);
    m_Log.Take(LogLevel::Message, "Order tuto count: 2");
    m_Log.Take(LogLevel::Message, "Order tuto count: 3");
}

TEST_F(OrderCardsTest, AShowingDueWhenNoOrderIsReadyAnyMoreCountsButPointsAtNothing) {
    const auto order = MakeOrder({"Cake2"});
    Cards().CreateCard(order);
    Cards().ArrangeCards({order}, {}, true);
    // No time passes between the two checks, so the showing is still pending when the order stops
    // being ready. The count rises nonetheless, which uses up one of the three showings.
    Cards().ArrangeCards({}, {order}, true);
    Play(kSettled);
    EXPECT_EQ(TutorialCount(), 1);
    EXPECT_EQ(HandAlpha(), 0);
    EXPECT_FALSE(Cards().IsTutorialVisible());
}

TEST_F(OrderCardsTest, AnOrderThatIsNoLongerReadyTakesTheHandAwayAndTheNextReadyOneBringsItBack) {
    const auto order = MakeOrder({"Cake2"});
    Cards().CreateCard(order);
    Cards().ArrangeCards({order}, {}, true);
    Play(kSettled);
    EXPECT_EQ(HandAlpha(), 1);

    // The item that it took was merged away.
    Cards().ArrangeCards({}, {order}, true);
    Play(kSettled);
    EXPECT_EQ(HandAlpha(), 0);
    EXPECT_GT(Spotlight().z, 1) << "the board is free again";

    Cards().ArrangeCards({order}, {}, true);
    Play(kSettled);
    EXPECT_EQ(HandAlpha(), 1);
    // Bringing the hand back is a new showing and counts as the second, although the first ended
    // without a delivery.
    EXPECT_EQ(TutorialCount(), 2);
    m_Log.Take(LogLevel::Message, "Order tuto count: 1");
    m_Log.Take(LogLevel::Message, "Order tuto count: 2");
}

/// The strip with the queue of the scene behind it, which holds one order for a tea.
class OrderCardsWithQueueTest : public OrderCardsTest {
protected:
    void SetUp() override {
        StartQueue(1, 1, R"(
    - {rewardGold: 5, items: [{template: Items/Tea/Tea1}]}
    - {rewardGold: 6, items: [{template: Items/Cake/Cake1}]}
)");
    }

    /// A queue of `length` orders from the designed `orders`, beside a board of `boardWidth` slots.
    void StartQueue(int length, int boardWidth, std::string_view orders) {
        WriteContent("data/Settings/GlobalSettings.yaml", fmt::format("GlobalSettings: {{MaxOrderQueue: {}}}", length));
        WriteContent("data/Orders/Designed.yaml", "OrderContainer:\n  orders:" + std::string(orders));
        // Written before the scene is built, this is the flag that the third showing sets, so the
        // tests with a queue start with the tutorial already over.
        SerializationContext::Default().SetBool(OrderCards::kTutorialShownKey, true);
        Build(R"(
- name: Content
  components:
    - BoardContentManager:
        m_ContentRoot: ./Root
        m_GraphicLayerTemplate: ./Template
        m_SelectionGraphicTransform: ./Selection
  children:
    - {name: Root}
    - {name: Template, active: false, components: [Image, GraphicLayer]}
    - {name: Selection, components: [Image: {sprite: icons/unknown, raycastTarget: false}]}
- name: Queue
  components: [OrderManager: {m_NewOrderContainer: Orders/Designed, m_OldOrderContainer: Orders/Designed}])",
              boardWidth);
        // The event is sent by hand once the nodes stand, on the board channel and with the grid's
        // slots. The time after it lets the first cards grow in before a test looks.
        BoardManagement::BoardInitializedEvent::Get(Grid().GetSlots()).SendGlobal(Channel::kBoard);
        Play(kSettled);
    }

    static OrderManager& Queue() { return Get<OrderManager>("Queue"); }
};

TEST_F(OrderCardsWithQueueTest, PressingTheButtonOfAReadyCardDeliversItsOrderOnce) {
    ASSERT_EQ(Queue().CurrentOrders().size(), 1U);
    const auto tea = Queue().CurrentOrders().front();
    EXPECT_THAT(Strip(), testing::ElementsAre(tea));
    Place("Tea1", 0);
    Play(kSettled);
    const Ref<OrderUIElement> card = CardOf(tea);
    ASSERT_TRUE(card->IsCompleted());

    int delivered = 0;
    Listen<OrderFinishedEvent>([&](OrderFinishedEvent& evt) { delivered += evt.order == tea ? 1 : 0; });
    Tap(card->GetFinishButton()->Node());
    // A second press while the items fly finds a button that no longer answers.
    Tap(card->GetFinishButton()->Node());
    EXPECT_EQ(delivered, 1);
    Play(OrderManager::kDeliverySeconds + kSettled);
    EXPECT_EQ(Slot(0)->GetItem(), nullptr);
    ASSERT_EQ(Queue().CurrentOrders().size(), 1U);
    EXPECT_EQ(Queue().CurrentOrders().front()->rewardGold, 6);
    EXPECT_THAT(Strip(), testing::ElementsAre(Queue().CurrentOrders().front()));
}

/// A queue of three beside a board of two slots, with a tea and a cake on it that make the first two orders ready.
class OrderStripTest : public OrderCardsWithQueueTest {
protected:
    void SetUp() override {
        // Four orders for three places: the one worth 8 waits until another leaves. The tea and
        // the cake below fill the orders worth 5 and 6, while the one worth 7 needs a Tea2 and
        // stays unready. As the ready ones already stand in front, the strip reads 5, 6, 7.
        StartQueue(3, 2, R"(
    - {rewardGold: 5, items: [{template: Items/Tea/Tea1}]}
    - {rewardGold: 6, items: [{template: Items/Cake/Cake1}]}
    - {rewardGold: 7, items: [{template: Items/Tea/Tea2}]}
    - {rewardGold: 8, items: [{template: Items/Cake/Cake2}]}
)");
        Place("Tea1", 0);
        m_Cake = Place("Cake1", 1);
        // Until the strip has come to rest.
        Play(5 * kSettled);
        m_Orders = Queue().CurrentOrders();
        // A failed assertion here ends the set-up and keeps the test body from running, and the
        // count has to hold before the orders are indexed.
        ASSERT_EQ(m_Orders.size(), 3U);
        ASSERT_THAT(Queue().CompletedOrders(), testing::ElementsAre(m_Orders[0], m_Orders[1]));
        ASSERT_THAT(Golds(), testing::ElementsAre(5, 6, 7));
    }

    /// The strip's orders from the left, by their gold.
    static std::vector<int> Golds() {
        std::vector<int> golds;
        for (const auto& order : Strip()) golds.push_back(order->rewardGold);
        return golds;
    }

    void Serve(const std::shared_ptr<Order>& order) { Tap(CardOf(order)->GetFinishButton()->Node()); }
    static float X(const Ref<OrderUIElement>& card) { return card->GetTransform().AnchoredPosition().x; }

    std::shared_ptr<ItemInstance> m_Cake;
    std::vector<std::shared_ptr<Order>> m_Orders;
};

TEST_F(OrderStripTest, AServedCardStaysWhereItStoodWhileItsItemsFlyIntoItAndOnlyThenTheOthersCloseUp) {
    std::vector<Ref<OrderUIElement>> cards;
    std::vector<float> xs;
    for (const auto& order : m_Orders) {
        cards.push_back(CardOf(order));
        xs.push_back(X(cards.back()));
    }
    const auto cake = BoardManagement::Helpers::BoardItemExtensions::ContentContainer(m_Cake);
    ASSERT_NE(cake, nullptr);
    // The target is measured before the press, since the items have to land where the card stood
    // at that moment.
    const Vec3 icon = cards[1]->GetItemIconTransform(0).Position();
    const float flight = glm::distance(cake->Position(), icon);

    // Serves the middle card, so that there is a neighbour on each side that could shift too
    // early.
    Serve(m_Orders[1]);
    // At 0.1, 0.25 and 0.45 s.
    for (const double step : {0.1, 0.15, 0.2}) {
        Play(step);
        EXPECT_THAT(Golds(), testing::ElementsAre(5, 6, 7));
        for (size_t i = 0; i < cards.size(); ++i) EXPECT_EQ(X(cards[i]), xs[i]) << "card " << i;
    }
    // Nearly there at 0.5 s, in the card where the player saw it.
    Play(0.05);
    EXPECT_LT(glm::distance(cake->Position(), icon), 0.05F * flight);

    // It fades where it stands at 0.75 s, and then the next order takes its place.
    Play(0.25);
    EXPECT_TRUE(cards[1]->Node().ActiveSelf());
    EXPECT_THAT(Golds(), testing::ElementsAre(5, 6, 7));
    Play(5 * kSettled);
    EXPECT_THAT(Golds(), testing::ElementsAre(5, 7, 8));
    // The card worth 7 has moved from the third place to the second, left empty by the served one,
    // and the order worth 8 has come in behind it.
    EXPECT_NEAR(X(cards[2]), xs[1], 2);
}

TEST_F(OrderStripTest, TwoOrdersServedOneAfterTheOtherBothKeepTheirPlaces) {
    Serve(m_Orders[1]);
    Play(0.2);
    // The second press comes 0.2 s after the first. The two looks below fall at 0.45 and 0.65 s of
    // the first delivery and at 0.25 and 0.45 s of the second, so the deliveries overlap.
    Serve(m_Orders[0]);
    // The first card fades while the items of the second still fly.
    for (const double step : {0.25, 0.2}) {
        Play(step);
        EXPECT_THAT(Golds(), testing::ElementsAre(5, 6, 7));
    }
    Play(5 * kSettled);
    EXPECT_EQ(Slot(0)->GetItem(), nullptr);
    EXPECT_EQ(Slot(1)->GetItem(), nullptr);
    // Two cards are left: the queue held three orders, two have gone, and the list of designed
    // orders had only one more.
    EXPECT_THAT(Golds(), testing::ElementsAre(7, 8));
}

}  // namespace
}  // namespace Orders
