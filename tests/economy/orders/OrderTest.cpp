/*
 * Checks how an order is saved, read back, turned into text, dropped from a designed list and
 * labelled for the item designer. The orders come from MakeOrder, from short JSON texts or from a
 * YAML list, on top of the tea and cake chains that the base fixture writes. The saving tests
 * compare the complete JSON or pass a list through ReadBack, so a changed key, key order or
 * default shows up here before it reaches a player's saved orders.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "board/designer/ItemDesignerUtility.h"
#include "economy/orders/OrdersTest.h"
#include "engine/content/Resources.h"
#include "items/database/RuntimeDatabase.h"

namespace Orders {
namespace {

using testing::ElementsAre;

class OrderTest : public OrdersTest {
protected:
    void SetUp() override { AddBoard(1, 1); }

    // Orders come back as new objects, so the tests compare fields and not pointers.
    static std::vector<std::shared_ptr<Order>> ReadBack(const std::vector<std::shared_ptr<Order>>& orders) {
        return JsonSerialization::Deserialize<std::vector<std::shared_ptr<Order>>>(
            JsonSerialization::Serialize(orders));
    }
};

TEST_F(OrderTest, IsWrittenInTheSavedFormatWithoutItsLoopMarks) {
    // In these chains a template's id is the chain number times 100 plus the level: Tea2 is 102,
    // Cake1 is 201 and Cake3 is 203.
    auto order = MakeOrder({"Tea2", "Cake1"}, 30);
    order->items[0]->count = 2;
    order->checkpoint = true;
    order->levelPrerequisite = 4;
    order->loopStart = true;
    order->rewardItem = std::make_shared<ItemInstance>(Template("Cake3"));
    // The complete text is compared, which also pins the order of the keys. loopStart is true here
    // and must leave no trace in it.
    EXPECT_EQ(JsonSerialization::Serialize(*order),
              R"({"checkpoint":true,"levelPrerequisite":4,"rewardGold":30,)"
              R"("rewardItem":{"m_TemplateId":203,"m_InstanceComponents":[]},)"
              R"("items":[{"count":2,"m_TemplateId":102},{"count":1,"m_TemplateId":201}]})");

    // A null reward leaves its key out altogether and is not written as null.
    order->rewardItem = nullptr;
    EXPECT_EQ(JsonSerialization::Serialize(*order),
              R"({"checkpoint":true,"levelPrerequisite":4,"rewardGold":30,)"
              R"("items":[{"count":2,"m_TemplateId":102},{"count":1,"m_TemplateId":201}]})");
}

TEST_F(OrderTest, ReadsBackWhatItWroteExceptTheLoopMarks) {
    auto order = MakeOrder({"Tea2", "Cake1"}, 30);
    order->items[1]->count = 3;
    // Both marks are set before writing, so that reading false below proves they were not carried
    // over.
    order->loopStart = order->loopEnd = true;
    order->rewardItem = std::make_shared<ItemInstance>(Template("Cake3"));
    const auto read = ReadBack({order}).at(0);
    ASSERT_EQ(read->items.size(), 2);
    EXPECT_EQ(read->items[0]->itemTemplate, Template("Tea2"));
    EXPECT_EQ(read->items[1]->itemTemplate, Template("Cake1"));
    EXPECT_EQ(read->items[1]->count, 3);
    // The optional has no value at all after reading, which is not the same as a list with no
    // candidates in it.
    EXPECT_FALSE(read->items[0]->candidateInstances.has_value());
    EXPECT_EQ(read->rewardGold, 30);
    EXPECT_EQ(read->rewardItem->Template(), Template("Cake3"));
    EXPECT_FALSE(read->loopStart || read->loopEnd);
}

TEST_F(OrderTest, AbsentPropertiesKeepTheirDefaults) {
    const auto read =
        JsonSerialization::Deserialize<std::vector<std::shared_ptr<Order>>>(R"([{"items":[{"m_TemplateId":101}]}])");
    ASSERT_EQ(read.size(), 1);
    EXPECT_FALSE(read[0]->checkpoint);
    // The default is -1 and not 0, so an order without this key can be told from one that names
    // level 0.
    EXPECT_EQ(read[0]->levelPrerequisite, -1);
    EXPECT_EQ(read[0]->rewardGold, 0);
    EXPECT_EQ(read[0]->rewardItem, nullptr);
    EXPECT_EQ(read[0]->items[0]->count, 1);
}

TEST_F(OrderTest, ARewardRecordWithoutATemplatePaysNoItem) {
    auto order = MakeOrder({"Tea1"});
    // The empty record is written with the id -1 and comes back as an object, not as null. Code
    // that asks whether an item is paid therefore has to use HasRewardItem and not a null check.
    order->rewardItem = std::make_shared<ItemInstance>();
    EXPECT_THAT(JsonSerialization::Serialize(*order), testing::HasSubstr(R"("rewardItem":{"m_TemplateId":-1)"));
    const auto read = ReadBack({order}).at(0);
    ASSERT_NE(read->rewardItem, nullptr);
    EXPECT_FALSE(read->HasRewardItem());
}

TEST_F(OrderTest, AnUnknownTemplateFailsTheWholeList) {
    // The first order is valid, since 101 is Tea1, and 999 belongs to neither chain. The exception
    // means that the caller gets no partial list.
    EXPECT_ANY_THROW(JsonSerialization::Deserialize<std::vector<std::shared_ptr<Order>>>(
        R"([{"items":[{"count":1,"m_TemplateId":101}]},{"items":[{"count":1,"m_TemplateId":999}]}])"));
}

// Line names are joined with " + ", and the item stands before the gold in the reward. Gold of 0
// is left out, so an order that pays nothing ends right after "Reward: ".
TEST_F(OrderTest, TellsItsLinesAndRewards) {
    const struct {
        std::vector<std::string_view> items;
        int gold;
        const char* reward;
        const char* text;
    } cases[] = {
        {{"Tea2"}, 30, nullptr, "Order: Tea 2\nReward: 30 Gold"},
        {{"Tea2", "Cake1"}, 0, "Cake3", "Order: Tea 2 + Cake 1\nReward: Cake 3"},
        {{"Tea1"}, 5, "Cake3", "Order: Tea 1\nReward: Cake 3 + 5 Gold"},
        {{"Tea1"}, 0, nullptr, "Order: Tea 1\nReward: "},
    };
    for (const auto& c : cases) {
        auto order = MakeOrder(c.items, c.gold);
        if (c.reward) order->rewardItem = std::make_shared<ItemInstance>(Template(c.reward));
        EXPECT_EQ(order->ToString(), c.text);
    }
}

TEST_F(OrderTest, CleaningADesignedListKeepsItsValidOrdersInTheirOrder) {
    // The gold amounts 1 to 5 serve as names for the orders. Number 2 has no lines, number 3 has
    // four where three is the most, and number 4 has a line with a count but no template. Number 5
    // has exactly three lines and stays.
    WriteContent("data/Orders/Designed.yaml", R"(
OrderContainer:
  orders:
    - {rewardGold: 1, items: [{template: Items/Tea/Tea1}]}
    - {rewardGold: 2, items: []}
    - {rewardGold: 3, items: [{template: Items/Tea/Tea1}, {template: Items/Tea/Tea2}, {template: Items/Tea/Tea3},
                              {template: Items/Tea/Tea4}]}
    - {rewardGold: 4, items: [{template: Items/Tea/Tea1}, {count: 2}]}
    - {rewardGold: 5, items: [{template: Items/Tea/Tea1}, {template: Items/Tea/Tea2}, {template: Items/Cake/Cake1}]}
)");
    const Ref<OrderContainer> list = Resources::Load<OrderContainer>("Orders/Designed");
    // Loading does not clean: the three orders that CleanOrders will drop are still counted here.
    EXPECT_EQ(list->Count(), 5);
    list->CleanOrders();
    std::vector<int> gold;
    for (const auto& order : list->orders) gold.push_back(order->rewardGold);
    EXPECT_THAT(gold, ElementsAre(1, 5));

    // With m_Use off the count is -1, although two orders are still in the list.
    list->m_Use = false;
    EXPECT_EQ(list->Count(), -1);
}

TEST_F(OrderTest, TheItemDesignerShowsEveryAuthoredFieldUnderItsOwnLabel) {
    std::vector<std::string> shown;
    for (const auto& [field, mark] :
         BoardManagement::ItemDesigner::ItemDesignerUtility::GetExposedFields(TypeOf<Order>())) {
        shown.push_back(fmt::format("{}: {} | {}", field->name, mark->name, mark->tooltip));
    }
    // The order of the fields is checked as well as their texts. A field without a tooltip, such
    // as loopStart, ends in "| ".
    EXPECT_THAT(
        shown, ElementsAre("checkpoint: Checkpoint | No new orders will be shown until a checkpoint order is completed",
                           "checkSpares: Check Spares | Checks the board for spare items and adds orders to the next "
                           "batch",
                           "levelPrerequisite: Level Prerequisite | Minimum level requirement for this order to be "
                           "visible",
                           "loopStart: Loop Start | ", "loopEnd: Loop End | ",
                           "items: Order Items | Items needed by the order",
                           "rewardGold: Reward Gold | This much gold will be given as reward. ",
                           "rewardItem: Reward Item | Item will be given as reward. "));
}

}  // namespace
}  // namespace Orders
