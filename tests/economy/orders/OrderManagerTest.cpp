/*
 * Runs the order queue through small games: a designed list is written as content, the board and
 * queue are started, items are laid on slots and orders delivered, and then the queue, its cache,
 * the store and the events are compared with what is expected. Time moves only when a test steps
 * or plays it. A delivery ends in two stages that the test brings about: playing past the flight
 * pays the reward, and calling the kept removal callback lets the next order in. The store
 * outlives a relaunch, so tests either check what comes back from it or clear it first.
 */
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "board/components/Bubble.h"
#include "board/components/Hidden.h"
#include "board/components/Locked.h"
#include "board/components/OrderCandidate.h"
#include "board/core/BoardSelectionManager.h"
#include "economy/orders/OrderManager.h"
#include "economy/orders/OrdersTest.h"
#include "engine/content/Resources.h"
#include "engine/services/LocalRemoteConfig.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "events/accessors/Level.h"
#include "events/records/AdEvents.h"
#include "events/saving/SerializationContext.h"
#include "items/components/ChainMember.h"
#include "items/database/RuntimeDatabase.h"
#include "shell/developer/ContextMenuManager.h"

namespace Orders {
namespace {

using BoardManagement::EarnItemRewardEvent;
using BoardManagement::ItemManager;
using BoardManagement::OrderCandidate;
using ResourceManagement::EarnResourceEvent;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// Records what the queue tells its cards, and keeps each removal waiting until the test lets it end.
struct CardsStandIn final : IOrderCards {
    void CreateCard(const std::shared_ptr<Order>& order) override { created.push_back(order); }
    void UpdateCard(const std::shared_ptr<Order>& order) override { updated.push_back(order); }
    void FreezeCard(const std::shared_ptr<Order>& /*order*/) override {}
    // The callback tells the queue that the card has gone and its place may be filled. Holding it
    // back lets a test look at the queue in between. Callbacks stay in the list after use, so the
    // second removal of a test is at index 1.
    void RemoveCard(const std::shared_ptr<Order>& order, Action onRemoved) override {
        removed.push_back(order);
        pendingRemovals.push_back(std::move(onRemoved));
    }
    // Each call replaces the last one, so `ready` shows the latest arrangement and not a history.
    void ArrangeCards(const std::vector<std::shared_ptr<Order>>& readyOrders,
                      const std::vector<std::shared_ptr<Order>>& /*waiting*/, bool /*readyCountChanged*/) override {
        ready = readyOrders;
    }
    // Records the line of the order that is asked about. There is no card here and so no transform
    // to give; a delivery must still take its time and pay.
    Ref<Transform> DeliveryTarget(const std::shared_ptr<Order>& /*order*/, int line) const override {
        targetsAsked.push_back(line);
        return nullptr;
    }

    std::vector<std::shared_ptr<Order>> created, updated, removed, ready;
    std::vector<Action> pendingRemovals;
    // Mutable because DeliveryTarget is const and still has to record its calls.
    mutable std::vector<int> targetsAsked;
};

/// A drawn board of 3 x 2 with the order queue beside it, and a designed list whose orders the tests tell apart by
/// their gold. The queue holds 3 orders. "Tea4" and "Cake3" are the tops of their chains; "Pot1" drops teas.
class OrderManagerTest : public OrdersTest {
protected:
    static constexpr int kQueueLength = 3;
    // A moment longer than the flight, so that the arrival has been handled when Play returns.
    static constexpr double kDelivered = OrderManager::kDeliverySeconds + 0.1;
    /// The content manager draws from then on.
    static constexpr int kFramesUntilMeasured = 3;

    OrderManagerTest() {
        WriteContent("data/Settings/GlobalSettings.yaml",
                     fmt::format("GlobalSettings: {{MaxOrderQueue: {}}}", kQueueLength));
        WriteContent("data/Items/Pot.yaml", R"(
- {name: Chain, ItemChain: {id: 3, visibleName: Pot}}
- {name: Pot1, ItemTemplate: {id: 301, visibleName: Pot 1, m_Components: [ChainMember: {chain: Items/Pot/Chain, level: 1},
   RechargeableSource: {items: [Items/Tea/Tea1]}]}}
)");
    }

    /// One line of YAML per order: "{rewardGold: 1, items: [...]}".
    void Design(const std::vector<std::string>& orders) const {
        // Tests call this before Start, so that the queue finds the list when it comes up.
        std::string yaml = "OrderContainer:\n  orders:\n";
        for (const std::string& order : orders) yaml += "    - " + order + "\n";
        WriteContent("data/Orders/Designed.yaml", yaml);
    }
    /// An order of one line, named by its gold: Designed(1, "Tea2", "count: 2, ").
    static std::string Designed(int gold, std::string_view name = "Tea1", std::string_view more = {}) {
        // The folder is the name without its last character, "Tea2" giving Items/Tea/Tea2, so the
        // level has to be a single digit. `more` is pasted in front of the gold and must bring its
        // own comma, as in "checkpoint: true, ".
        return fmt::format("{{{}rewardGold: {}, items: [{{template: Items/{}/{}}}]}}", more, gold,
                           name.substr(0, name.size() - 1), name);
    }
    /// Orders named 1 to `count`.
    void DesignPlain(int count) const {
        std::vector<std::string> orders;
        for (int gold = 1; gold <= count; ++gold) orders.push_back(Designed(gold));
        Design(orders);
    }

    /// The board and the queue, as the game starts them; `initialize` has the board announce itself.
    /// `more` adds fields to the queue: ", DebugOptionsEventOrders: Events/Orders".
    void Start(bool initialize = true, std::string_view useCachedData = "false", std::string_view more = {}) {
        // Doubled braces leave fmt::format as single ones. The two plain pairs at the end take
        // `useCachedData` and `more`, and this is why `more` has to start with a comma.
        AddBoard(3, 2,
                 fmt::format(R"(
    - name: Content
      rect: {{anchor: fill}}
      components:
        - BoardContentManager:
            m_ContentRoot: ./Root
            m_GraphicLayerTemplate: ./Template
            m_SelectionGraphicTransform: ./Selection
      children:
        - {{name: Root, rect: {{anchor: fill}}}}
        - {{name: Template, active: false, components: [Image, GraphicLayer]}}
        - {{name: Selection, components: [Image: {{sprite: icons/unknown, raycastTarget: false}}]}}
- {{name: Selected, components: [BoardSelectionManager]}}
- name: Orders
  components: [OrderManager: {{m_NewOrderContainer: Orders/Designed, m_OldOrderContainer: Orders/Designed,
                               m_UseCachedData: {}{}}}])",
                             useCachedData, more));
        Step(kFramesUntilMeasured);
        // The cards must be set before the board announces itself, because that event fills the
        // queue and creates the cards. Set later, they would miss the first orders.
        Queue().SetCards(&m_Cards);
        if (initialize) BoardManagement::BoardInitializedEvent::Get(Grid().GetSlots()).SendGlobal(Channel::kBoard);
    }
    /// Kills the run once the frame's store has been written, and starts the game again on the same data.
    void Restart() {
        Step();
        Relaunch();
        // Clears the recordings of the run before, so that `created` holds just the cards of the
        // new run, and drops callbacks that belong to the queue that is gone.
        m_Cards = {};
        Start();
    }

    // Looked up at each call, since a relaunch puts another queue in place of the old one.
    static OrderManager& Queue() { return Get<OrderManager>("Orders"); }
    static std::vector<int> Gold(const std::vector<std::shared_ptr<Order>>& orders) {
        std::vector<int> gold;
        gold.reserve(orders.size());
        for (const auto& order : orders) gold.push_back(order->rewardGold);
        return gold;
    }
    static std::vector<int> Current() { return Gold(Queue().CurrentOrders()); }
    static std::vector<int> Cached() { return Gold(Queue().CachedOrders()); }
    static std::vector<int> Ready() { return Gold(Queue().CompletedOrders()); }
    // Reads the save data and not the queue, so a test can tell the two apart. A key that was not
    // written reads as an empty list.
    static std::vector<int> Stored(std::string_view key) {
        return Gold(JsonSerialization::Deserialize<std::vector<std::shared_ptr<Order>>>(
            SerializationContext::Default().GetString(key, "[]")));
    }
    static void SetLevel(int level) { LevelProgression::Level::Variable()->SetValue(level); }
    // Searches only the current queue. An order leaves it as soon as its delivery begins, so a
    // test that needs the order afterwards has to fetch it before.
    static std::shared_ptr<Order> Find(int gold) {
        for (const auto& order : Queue().CurrentOrders()) {
            if (order->rewardGold == gold) return order;
        }
        return nullptr;
    }
    // The components go onto the prototype before the item is created on its slot. The queue
    // therefore meets an item that is locked or hidden from the start and cannot count it as free
    // for a moment.
    template <class... Components>
    static std::shared_ptr<ItemInstance> PlaceWith(std::string_view name, int slot) {
        const auto prototype = ItemManager::InstantiateFromTemplate(Template(name));
        (prototype->AddComponent<Components>(), ...);
        return ItemManager::CreateItem(Slot(slot), prototype);
    }
    // False for an empty slot and for an item without a mark as well, so a false result does not
    // prove that the mark is in the other state.
    static bool IsMarked(int slot, bool completed) {
        const auto item = Slot(slot)->GetItem();
        const auto mark = item ? item->GetComponent<OrderCandidate>() : nullptr;
        return mark && mark->IsCompleted() == completed;
    }

    CardsStandIn m_Cards;
};

TEST_F(OrderManagerTest, StoresTheCleanedListAndFillsQueueAndCacheAtBoardStart) {
    DesignPlain(8);
    Start(false);
    EXPECT_EQ(Stored(OrderManager::kAllOrdersKey).size(), 8);
    EXPECT_THAT(Current(), IsEmpty()) << "nothing before the board is there";

    BoardManagement::BoardInitializedEvent::Get(Grid().GetSlots()).SendGlobal(Channel::kBoard);
    EXPECT_THAT(Current(), ElementsAre(1, 2, 3));
    EXPECT_THAT(Cached(), ElementsAre(4, 5)) << "five designed orders a time";
    // The index is that of the last designed order taken, counted from 0: five were taken, so it
    // is 4, the order with gold 5.
    EXPECT_EQ(Queue().OrderIndex(), 4);
    // The first pass through the list hands out the designed orders themselves; the same pointer
    // is expected, not an equal copy.
    EXPECT_EQ(Queue().CurrentOrders()[0], Queue().UsedOrderContainer()->orders[0]);
    EXPECT_EQ(m_Cards.created, Queue().CurrentOrders());
    EXPECT_THAT(Stored(OrderManager::kCurrentOrdersKey), ElementsAre(1, 2, 3));
    EXPECT_THAT(Stored(OrderManager::kCachedOrdersKey), ElementsAre(4, 5));
    EXPECT_EQ(SerializationContext::Default().GetInt(OrderManager::kOrderIndexKey), 4);
}

// The designed list repeats its first order, which would fill a queue of 3. A queue holding just 7
// therefore shows that neither the designed orders nor their loop were used.
TEST_F(OrderManagerTest, CanTakeTheDesignedListFromTheStore) {
    const struct {
        const char* what;
        const char* stored;
        std::vector<int> queue;
        int unreadable;
    } cases[] = {
        {"a stored list, which never repeats", R"([{"rewardGold":7,"items":[{"m_TemplateId":102}]}])", {7}, 0},
        {"an unreadable one is written anew", "[{broken", {1, 2, 3}, 1},
    };
    for (const auto& c : cases) {
        // Each case needs a store with nothing but its own list, or the queue saved by the case
        // before would be restored.
        SerializationContext::Default().Clear();
        Design({Designed(1, "Tea1", "loopStart: true, loopEnd: true, "), Designed(2), Designed(3)});
        SerializationContext::Default().SetString(OrderManager::kAllOrdersKey, c.stored);
        Start(true, "true");
        EXPECT_EQ(m_Log.Take(LogLevel::Exception, "stored designed orders could not be read"), c.unreadable) << c.what;
        EXPECT_THAT(Current(), ElementsAreArray(c.queue)) << c.what;
        EXPECT_THAT(Stored(OrderManager::kAllOrdersKey), ElementsAreArray(c.unreadable ? c.queue : std::vector{7}))
            << c.what;
        Relaunch();
    }
}

TEST_F(OrderManagerTest, QueueAndCacheSurviveARestart) {
    DesignPlain(8);
    Start();
    Place("Tea1", 0);
    Queue().TryFinishOrder(Find(1));
    Play(kDelivered);
    // Only this call makes room for order 4, which comes out of the cache and leaves 5 there.
    m_Cards.pendingRemovals.at(0)();
    ASSERT_THAT(Current(), ElementsAre(2, 3, 4));
    ASSERT_THAT(Cached(), ElementsAre(5));

    Restart();
    EXPECT_THAT(Current(), ElementsAre(2, 3, 4));
    EXPECT_THAT(Cached(), ElementsAre(5));
    // The index has to come from the store too. Had it started again, the orders from 1 on would
    // be handed out a second time.
    EXPECT_EQ(Queue().OrderIndex(), 4);
    EXPECT_EQ(m_Cards.created, Queue().CurrentOrders()) << "a card for each order that was stored";
}

// The item and the stored order go together when the flight ends, so a run that stops halfway
// loses neither. The restart brings back the queue as it was before the press, with order 1 in it.
TEST_F(OrderManagerTest, AGameKilledWhileADeliveryFliesStillHasTheOrderAndItsItemUnpaid) {
    DesignPlain(8);
    Start();
    int paid = 0;
    Listen<EarnResourceEvent>([&paid](EarnResourceEvent& evt) { paid += evt.amount; });
    Place("Tea1", 0);
    Queue().TryFinishOrder(Find(1));
    Play(kDelivered / 2);
    EXPECT_EQ(At(0), "Tea 1");
    EXPECT_EQ(paid, 0);

    Restart();
    EXPECT_THAT(Current(), ElementsAre(1, 2, 3));
    EXPECT_THAT(Cached(), ElementsAre(4, 5));
}

TEST_F(OrderManagerTest, AStoredOrderThatCannotBeReadIsDroppedAndTheQueueRefills) {
    DesignPlain(8);
    SerializationContext& save = SerializationContext::Default();
    // Index 2 means that the designed orders 1 to 3 were already taken, so the queue goes on with
    // 4.
    save.SetInt(OrderManager::kOrderIndexKey, 2);
    // Orders 20 and 23 are sound. Order 21 names a template that does not exist and 22 has no
    // items; each is dropped by itself without taking its neighbours along.
    save.SetString(OrderManager::kCurrentOrdersKey, R"([{"rewardGold":20,"items":[{"count":1,"m_TemplateId":101}]},)"
                                                    R"({"rewardGold":21,"items":[{"count":1,"m_TemplateId":999}]},)"
                                                    R"({"rewardGold":22,"items":[]},)"
                                                    R"({"rewardGold":23,"items":[{"count":1,"m_TemplateId":102}]}])");
    save.SetString(OrderManager::kCachedOrdersKey, "[{not json");
    Start();
    // Two orders and the cache as a whole make three reports.
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "could not be read"), 3);
    EXPECT_THAT(Current(), ElementsAre(20, 23, 4)) << "the rest kept, and the designed list goes on";
    // One batch of five, 4 to 8, was fetched: 4 took the free place in the queue and the rest
    // stayed here.
    EXPECT_THAT(Cached(), ElementsAre(5, 6, 7, 8));
    EXPECT_THAT(Stored(OrderManager::kCachedOrdersKey), ElementsAre(5, 6, 7, 8));
}

TEST_F(OrderManagerTest, AfterTheListTheLoopStretchRepeatsAsCopies) {
    std::vector<std::string> orders;
    for (int gold = 0; gold < 12; ++gold) {
        const char* mark = gold == 8 ? "loopStart: true, " : gold == 10 ? "loopEnd: true, " : "";
        orders.push_back(Designed(gold, "Tea1", mark));
    }
    Design(orders);
    Start(false);
    // Each call adds one batch of five, however far the cache is below 100, so four calls bring
    // twenty orders.
    for (int i = 0; i < 4; ++i) Queue().CacheOrdersIfRequired(100);
    // The first pass runs to the end of the list, past the loop end at 10. After that, position p
    // holds order 8 + (p - 12) % 3: position 15 is 8 again, and position 19 is 8 + 7 % 3 = 9.
    EXPECT_THAT(Cached(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 8, 9, 10, 8, 9, 10, 8, 9));
    // The index goes on counting beyond the twelve designed orders and does not wrap, as the place
    // in the loop is worked out from it.
    EXPECT_EQ(Queue().OrderIndex(), 19);
    const auto& cached = Queue().CachedOrders();
    // Each repeat is an order object of its own, so that changing or finishing one leaves the
    // others alone. The item template stays shared.
    EXPECT_NE(cached[12], cached[8]);
    EXPECT_NE(cached[15], cached[12]);
    EXPECT_EQ(cached[15]->items[0]->itemTemplate, Template("Tea1"));
}

TEST_F(OrderManagerTest, AfterAListWithoutLoopTheGeneratorAsksForWhatTheBoardCanMake) {
    Design({Designed(1), Designed(2, "Cake1")});
    Start(false);
    Place("Pot1", 0);
    Queue().CacheOrdersIfRequired(100);
    // The two designed orders do not fill the batch of five, so the generator supplies the other
    // three, each with its fixed gold of 30.
    ASSERT_THAT(Gold(Queue().CachedOrders()), ElementsAre(1, 2, 30, 30, 30));
    // The last designed order has index 1, and each generated order moves the index on by one as
    // well.
    EXPECT_EQ(Queue().OrderIndex(), 1 + 3);
    std::vector<std::string> kinds;
    for (size_t i = 2; i < Queue().CachedOrders().size(); ++i) {
        kinds.push_back(Queue().CachedOrders()[i]->items[0]->itemTemplate->visibleName);
    }
    // Pot1 leads to four teas, but order 1 already asks for Tea 1. The sequence is left open
    // because it depends on the target energy.
    EXPECT_THAT(kinds, testing::UnorderedElementsAre("Tea 2", "Tea 3", "Tea 4")) << "none asked for already";
}

// Orders leave the cache strictly from its head: a head whose level is not reached blocks those
// behind it, even if they have no condition of their own.
TEST_F(OrderManagerTest, TheCacheHeadWaitsForItsLevelAndACheckpointHoldsTheQueue) {
    SetLevel(1);
    Design({Designed(1), Designed(2, "Tea1", "levelPrerequisite: 2, "), Designed(3),
            Designed(4, "Tea1", "checkpoint: true, "), Designed(5)});
    Start();
    EXPECT_THAT(Current(), ElementsAre(1));
    EXPECT_THAT(Cached(), ElementsAre(2, 3, 4, 5)) << "a later order does not pass the head";

    // The level is raised before the event is sent, because the queue looks at the current level
    // when it hears of the change.
    SetLevel(2);
    LevelProgression::LevelUpEvent::Get(1, 2).SendGlobal();
    EXPECT_THAT(Current(), ElementsAre(1, 2, 3));

    Place("Tea1", 0);
    Queue().TryFinishOrder(Find(1));
    Play(kDelivered);
    m_Cards.pendingRemovals.at(0)();
    EXPECT_THAT(Current(), ElementsAre(2, 3, 4)) << "the checkpoint enters";
    EXPECT_EQ(Queue().GetCheckPointOrder(), Find(4));
    EXPECT_THAT(Queue().CheckPointOrderItems(), ElementsAre(Template("Tea1")));

    Place("Tea1", 0);
    Queue().TryFinishOrder(Find(2));
    Play(kDelivered);
    // Index 1, since the callback of the first delivery is still in the list. There is a free
    // place now, yet order 5 has to wait for the checkpoint to be delivered.
    m_Cards.pendingRemovals.at(1)();
    EXPECT_THAT(Current(), ElementsAre(3, 4)) << "nothing more while the checkpoint stands";
    EXPECT_THAT(Cached(), ElementsAre(5));
}

// The bonus asks for a top item of which at least two stand free on the board. In the second case
// three Tea4 shrink to one, as slot 2 is padlocked and slot 3 covered, so the two Cake3 win. Tea3
// is not the top of its chain, so a pair of them brings no bonus.
TEST_F(OrderManagerTest, DeliveringACheckpointBringsABonusForTheMostNumerousPairOfTopItems) {
    const struct {
        const char* what;
        std::vector<std::pair<const char*, int>> board;
        std::vector<int> queue;
        const char* bonusKind;
        // The value -1 matches no slot, so a case that leaves these out places all its items
        // plainly.
        int padlocked = -1, covered = -1;
    } cases[] = {
        {"the larger group", {{"Cake3", 1}, {"Cake3", 2}, {"Tea4", 3}, {"Tea4", 4}, {"Tea4", 5}}, {50, 2, 3}, "Tea 4"},
        {"a padlocked and a covered top do not count",
         {{"Tea4", 1}, {"Tea4", 2}, {"Tea4", 3}, {"Cake3", 4}, {"Cake3", 5}},
         {50, 2, 3},
         "Cake 3",
         2,
         3},
        {"the first of equal groups", {{"Cake3", 1}, {"Tea4", 2}, {"Cake3", 3}, {"Tea4", 4}}, {50, 2, 3}, "Cake 3"},
        {"no pair", {{"Cake3", 1}, {"Tea4", 2}, {"Tea3", 3}, {"Tea3", 4}}, {2, 3, 4}, nullptr},
    };
    for (const auto& c : cases) {
        SerializationContext::Default().Clear();
        Design({Designed(50, "Tea1", "checkpoint: true, "), Designed(2), Designed(3), Designed(4)});
        Start();
        for (const auto& [name, slot] : c.board) {
            if (slot == c.padlocked) {
                PlaceWith<BoardManagement::Locked>(name, slot);
            } else if (slot == c.covered) {
                PlaceWith<BoardManagement::Hidden>(name, slot);
            } else {
                Place(name, slot);
            }
        }
        // All the cases keep slot 0 free for the item that the checkpoint order asks for.
        Place("Tea1", 0);
        Queue().TryFinishOrder(Find(50));
        Play(kDelivered);
        // The cards are not reset between cases, so the callback of this delivery is the last one;
        // the first belongs to an earlier case's queue.
        m_Cards.pendingRemovals.back()();
        // The 50 at the head is now the bonus and no longer the delivered order, as its item and
        // its missing checkpoint mark show below.
        EXPECT_THAT(Current(), ElementsAreArray(c.queue)) << c.what;
        if (c.bonusKind) {
            const auto bonus = Queue().CurrentOrders().at(0);
            EXPECT_EQ(bonus->items.at(0)->itemTemplate->visibleName, c.bonusKind) << c.what;
            EXPECT_FALSE(bonus->checkpoint || bonus->rewardItem) << c.what;
        }
        Relaunch();
    }
}

TEST_F(OrderManagerTest, TellsTheDesignedOrdersStillToCome) {
    DesignPlain(8);
    Start();
    ASSERT_THAT(Cached(), ElementsAre(4, 5));
    const struct {
        int amount;
        std::vector<int> expected;
    } cases[] = {
        {0, {}}, {-1, {}}, {2, {4, 5}}, {20, {4, 5, 6, 7, 8}}, {std::numeric_limits<int>::max(), {4, 5, 6, 7, 8}}};
    for (const auto& c : cases)
        EXPECT_THAT(Gold(Queue().GetNextOrders(c.amount)), ElementsAreArray(c.expected)) << c.amount;

    const auto* queue = BoardManagement::Helpers::IOrderQueue::Current();
    ASSERT_EQ(queue, &Queue());
    // All five orders ask for Tea1, so a size of 5 means that equal items are listed once per
    // order and not merged.
    EXPECT_EQ(queue->NextOrdersItems(20).size(), 5);
    EXPECT_THAT(queue->CheckPointOrderItems(), IsEmpty());
}

// Two Tea2 are needed. The first round leaves one free item beside three blocked ones, so nothing
// is marked, not even the free one.
TEST_F(OrderManagerTest, MarksEveryFreeItemOfTheKindWhileThereAreEnough) {
    Design({"{rewardGold: 1, items: [{template: Items/Tea/Tea2, count: 2}]}", Designed(2, "Cake1")});
    Start();
    // The queue looks again as each later item comes, as it does after the merge that brings a bubble.
    Place("Tea2", 5)->AddComponent<BoardManagement::Bubble>();
    Place("Tea2", 0);
    PlaceWith<BoardManagement::Locked>("Tea2", 1);
    PlaceWith<BoardManagement::Hidden>("Tea2", 2);
    EXPECT_THAT(Ready(), IsEmpty()) << "a locked, hidden or bubbled item does not count";
    EXPECT_FALSE(Slot(0)->GetItem()->HasComponent<OrderCandidate>());

    Place("Tea2", 3);
    Place("Tea2", 4);
    EXPECT_THAT(Ready(), ElementsAre(1));
    EXPECT_EQ(m_Cards.ready, Queue().CompletedOrders());
    // All three free items are marked although two would do, since any of them may serve the
    // order.
    for (const int slot : {0, 3, 4}) EXPECT_TRUE(IsMarked(slot, true)) << slot;
    EXPECT_EQ(Find(1)->items[0]->candidateInstances->size(), 3);

    // Taking one of three away leaves enough; taking the next leaves one, which ends the ready
    // state and removes mark and candidates together.
    ItemManager::DestroyItem(Slot(3)->GetItem());
    EXPECT_THAT(Ready(), ElementsAre(1));
    ItemManager::DestroyItem(Slot(4)->GetItem());
    EXPECT_THAT(Ready(), IsEmpty());
    EXPECT_FALSE(Slot(0)->GetItem()->HasComponent<OrderCandidate>()) << "the mark goes with the last order";
    EXPECT_FALSE(Find(1)->items[0]->candidateInstances.has_value());
}

TEST_F(OrderManagerTest, ADeliveryFliesTheFirstItemsAwayAndPays) {
    Design(
        {"{rewardGold: 30, rewardItem: Items/Cake/Cake3, items: [{template: Items/Tea/Tea2, count: 2}, "
         "{template: Items/Cake/Cake1}]}",
         Designed(0, "Tea3"), Designed(7), Designed(8)});
    Start();
    std::vector<std::string> heard;
    Listen<OrderFinishedEvent>(
        [&heard](OrderFinishedEvent& evt) { heard.push_back(fmt::format("order {}", evt.order->rewardGold)); });
    Listen<EarnResourceEvent>(
        [&heard](EarnResourceEvent& evt) { heard.push_back(fmt::format("gold {}", evt.amount)); });
    Listen<EarnItemRewardEvent>(
        [&heard](EarnItemRewardEvent& evt) { heard.push_back(evt.itemInstance->Template()->visibleName); });
    for (const int slot : {0, 1, 2}) Place("Tea2", slot);
    Place("Cake1", 3);
    Place("Tea3", 4);
    // Order 7 asks for Tea1, which is not on the board, so it is not among the ready ones.
    ASSERT_THAT(Ready(), ElementsAre(30, 0));

    Queue().TryFinishOrder(Find(30));
    EXPECT_THAT(heard, ElementsAre("order 30")) << "paid as the items arrive";
    // One target is asked for each line, although the first line sends two items.
    EXPECT_THAT(m_Cards.targetsAsked, ElementsAre(0, 1));
    EXPECT_THAT(Current(), ElementsAre(0, 7)) << "out of the queue at once";
    // The slots stay locked during the flight, so that the items on them cannot be used elsewhere
    // before they are taken away.
    EXPECT_TRUE(Slot(0)->IsLocked() && Slot(1)->IsLocked() && Slot(3)->IsLocked());
    EXPECT_FALSE(Slot(2)->IsLocked());
    EXPECT_FALSE(Slot(2)->GetItem()->HasComponent<OrderCandidate>()) << "the third is not needed";
    EXPECT_THAT(Stored(OrderManager::kCurrentOrdersKey), ElementsAre(30, 0, 7)) << "stored as long as its items stand";

    Play(kDelivered);
    EXPECT_THAT(heard, ElementsAre("order 30", "gold 30", "Cake 3"));
    EXPECT_THAT(Stored(OrderManager::kCurrentOrdersKey), ElementsAre(0, 7));
    // An empty slot reads as ".", so the string says that slots 0, 1 and 3 are empty and the spare
    // Tea 2 still stands on slot 2.
    EXPECT_EQ(At(0) + At(1) + At(2) + At(3), "..Tea 2.");
    EXPECT_FALSE(Slot(0)->IsLocked());
    EXPECT_EQ(m_Cards.removed.at(0)->rewardGold, 30);
    EXPECT_THAT(Current(), ElementsAre(0, 7)) << "no new order until the card has gone";
    m_Cards.pendingRemovals.at(0)();
    EXPECT_THAT(Current(), ElementsAre(0, 7, 8));

    heard.clear();
    Queue().TryFinishOrder(Find(0));
    EXPECT_THAT(heard, ElementsAre("order 0")) << "an order of no gold pays none";
}

TEST_F(OrderManagerTest, AnItemOnItsWayToTheCardIsSelectedNoMoreSoThatItCannotBeSoldAsWell) {
    Design({Designed(10, "Tea2"), Designed(20, "Tea1")});
    Start();
    Place("Tea2", 0);
    Place("Tea1", 1);
    Place("Tea1", 2);
    const auto selected = [] { return Get<BoardManagement::BoardSelectionManager>("Selected").SelectedSlot(); };
    const auto select = [](int slot) {
        BoardManagement::SelectSlotEvent::Get(Slot(slot), true).SendGlobal(Channel::kBoard);
    };

    select(0);
    Queue().TryFinishOrder(Find(10));
    EXPECT_EQ(selected(), nullptr);

    select(2);
    // Of the two Tea1 the delivery takes the one on slot 1, so the selection on slot 2 has to
    // stay.
    Queue().TryFinishOrder(Find(20));
    EXPECT_EQ(selected(), Slot(2)) << "the one left behind";
}

TEST_F(OrderManagerTest, TwoReadyOrdersForTheSameItemPayOnlyForWhatWasThere) {
    Design({Designed(10, "Tea2"), Designed(20, "Tea2")});
    Start();
    int gold = 0;
    Listen<EarnResourceEvent>([&gold](EarnResourceEvent& evt) { gold += evt.amount; });
    Place("Tea2", 0);
    ASSERT_THAT(Ready(), ElementsAre(10, 20));

    // Both are fetched now, because a delivery takes its order out of the queue and Find would
    // return null for the second press.
    const auto first = Find(10);
    const auto second = Find(20);
    Queue().TryFinishOrder(first);
    EXPECT_THAT(Ready(), IsEmpty()) << "the flying item counts for no other order";
    // One item made both orders ready, but it is spoken for now. Finishing an order that is no
    // longer ready throws and leaves the running delivery as it is.
    EXPECT_ANY_THROW(Queue().TryFinishOrder(second));
    EXPECT_ANY_THROW(Queue().TryFinishOrder(first)) << "a second press";
    Play(kDelivered);
    EXPECT_EQ(gold, 10);

    Place("Tea2", 1);
    EXPECT_THAT(Ready(), ElementsAre(20));
    EXPECT_TRUE(IsMarked(1, true));
    EXPECT_FALSE(IsMarked(0, true)) << "the one on its way shows no longer ready";
    Queue().TryFinishOrder(second);
    Play(kDelivered);
    // The 10 of the first order and the 20 of the second, each paid once.
    EXPECT_EQ(gold, 30);
    EXPECT_EQ(At(0) + At(1), "..");
}

TEST_F(OrderManagerTest, EachRepeatedOrderPaysARewardItemOfItsOwn) {
    // A list of one order that is both start and end of the loop fills the whole queue with
    // repeats of itself.
    Design({Designed(5, "Tea1", "loopStart: true, loopEnd: true, rewardItem: Items/Cake/Cake3, ")});
    Start();
    std::vector<std::shared_ptr<ItemInstance>> earned;
    Listen<EarnItemRewardEvent>([&earned](EarnItemRewardEvent& evt) { earned.push_back(evt.itemInstance); });
    Place("Tea1", 0);
    Place("Tea1", 1);
    ASSERT_EQ(Queue().CompletedOrders().size(), kQueueLength);
    Queue().TryFinishOrder(Queue().CompletedOrders().at(0));
    // The first press took its order out of the ready list, so index 0 is the next repeat, which
    // uses the second Tea1.
    Queue().TryFinishOrder(Queue().CompletedOrders().at(0));
    Play(kDelivered);
    ASSERT_EQ(earned.size(), 2);
    EXPECT_NE(earned[0], earned[1]) << "one item in the inbox twice would stand on the board twice";
    EXPECT_EQ(earned[1]->Template(), Template("Cake3"));
}

TEST_F(OrderManagerTest, EveryDeliveredItemAsksForAnInterstitial) {
    Design({"{rewardGold: 1, items: [{template: Items/Tea/Tea1, count: 2}]}"});
    Start();
    // The cast to a reference throws if another kind of remote config is in place, so the test
    // cannot run on without its override.
    dynamic_cast<Engine::LocalRemoteConfig&>(Engine::RemoteConfig::Get()).Override("show_interstitial_order", "1");
    int requests = 0;
    Listen<Advertisement::RequestInterstitialAdEvent>([&requests](Advertisement::RequestInterstitialAdEvent& evt) {
        EXPECT_FALSE(evt.ignoreTimeInterval);
        ++requests;
    });
    Place("Tea1", 0);
    Place("Tea1", 1);
    Queue().TryFinishOrder(Find(1));
    Play(kDelivered);
    // Two items of a single order make two requests: they are counted by item and not by order.
    EXPECT_EQ(requests, 2);
}

TEST_F(OrderManagerTest, TheDeveloperMenuChangesWhatTheCheckpointOrderAsksForFirstEvenInAFullQueue) {
    using ContextMenu::ContextMenuManager;
    WriteContent("data/Events.yaml", "- {name: Orders, GameEvent: {}}");
    WriteContent("blueprints/entry.yaml", R"(
        components: [Image, Button]
        children: [{name: Label, components: [Text]}])");
    AddScene(R"(
- name: Menu
  components:
    - Canvas: {enabled: false}
    - ContextMenuManager: {buttonBlueprint: entry, container: ./List, canvas: .}
  children: [{name: List}])",
             "Menu");
    // Three orders fill the queue and the checkpoint is the last of them, so it has to be changed
    // in place rather than taken out and added again.
    Design({Designed(1), Designed(2), Designed(3, "Tea1", "checkpoint: true, "), Designed(4)});
    Start(true, "false", ", DebugOptionsEventOrders: Events/Orders");
    ASSERT_THAT(Current(), ElementsAre(1, 2, 3));
    Place("Cake2", 0);

    Resources::Load<GameEvent>("Events/Orders")->Invoke();
    std::vector<std::string> entries;
    for (const auto label : Node("Menu/List").GetComponentsInChildren<Engine::Text>()) {
        entries.push_back(label->GetText());
    }
    // The menu offers every item template in the database, not just those that a source on the
    // board can make.
    EXPECT_EQ(entries.size(), AssetManagement::RuntimeDatabase::Instance()->GetItemTemplates().size());
    Step();
    Node("Menu/List/Cake 2").GetComponentInChildren<Engine::Button>()->OnClick().Invoke();
    Play(0.3);

    EXPECT_FALSE(ContextMenuManager::Instance()->IsVisible());
    EXPECT_EQ(Find(3)->items.at(0)->itemTemplate, Template("Cake2"));
    EXPECT_THAT(m_Cards.updated, ElementsAre(Find(3))) << "its card shows the new item";
    // The Cake2 was on the board before the change, so the queue has to look for candidates again
    // at once; otherwise the order would stay unready until another item moved.
    EXPECT_THAT(Ready(), ElementsAre(3));
    EXPECT_TRUE(IsMarked(0, true));
    // The change must reach the store as well, or a restart would bring the old item back. The id
    // 202 is that of Cake2.
    EXPECT_NE(SerializationContext::Default().GetString("current_orders", "").find(R"("m_TemplateId":202)"),
              std::string::npos);

    // Without a checkpoint order nothing changes.
    Relaunch();
    // Without this the stored queue, with its checkpoint order, would come back and the designed
    // list of plain orders would not be what is tested.
    SerializationContext::Default().Clear();
    DesignPlain(3);
    Start();
    Queue().DebugChangeCheckpointOrder(Template("Cake2"));
    for (const auto& order : Queue().CurrentOrders()) EXPECT_EQ(order->items.at(0)->itemTemplate, Template("Tea1"));
}

}  // namespace
}  // namespace Orders
