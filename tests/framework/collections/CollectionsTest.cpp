#include <set>

#include "framework/FrameworkTest.h"
#include "framework/collections/PriorityList.h"
#include "framework/collections/RandomCollectionItemProvider.h"
#include "framework/collections/WeightedRandom.h"

namespace OrrinCommon {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

using CollectionsTest = FrameworkTest<>;

template <class Range>
auto Items(const Range& range) {
    return std::vector(range.begin(), range.end());
}

TEST(PriorityListTest, KeepsPriorityOrderAndThenInsertionOrder) {
    PriorityList<char> list;
    for (const auto& [item, priority] : {std::pair('a', 30), {'b', 0}, {'c', 30}, {'d', 50}, {'e', 0}, {'b', 40}}) {
        list.Add(item, priority);
    }
    EXPECT_EQ(std::string(list.begin(), list.end()), "beacbd");

    list.Remove('b');
    list.Remove('x');
    list.Add('f', 30);
    EXPECT_EQ(std::string(list.begin(), list.end()), "eacfbd");
    EXPECT_THROW(list[-1], std::out_of_range);
}

TEST_F(CollectionsTest, OnlyAddRefusesDuplicates) {
    WriteContent("data/Numbers.yaml", "IntegerCollection: {items: [1, 2]}");
    IntegerCollection& numbers = *Resources::Load<IntegerCollection>("Numbers");
    numbers.Add(2);
    numbers.AddRange(numbers);
    numbers.SetAllowDuplicates(true);
    numbers.Add(2);
    numbers.Remove(1);
    EXPECT_THAT(Items(numbers), ElementsAre(2, 1, 2, 2));

    std::set<int> drawn;
    for (int i = 0; i < 50; ++i) drawn.insert(numbers.GetRandom());
    EXPECT_THAT(drawn, ElementsAre(1, 2));
    numbers.Clear();
    EXPECT_THROW(numbers.GetRandom(), std::out_of_range);
}

TEST_F(CollectionsTest, ParseTakesEveryLineTrimmed) {
    WriteContent("data/Lines.yaml", R"(StringCollection: {items: [old], data: "\n tea \r\n\r\nte\ra\n"})");
    WriteContent("data/Blank.yaml", "StringCollection:");
    for (const char* name : {"Lines", "Blank"}) Resources::Load<StringCollection>(name)->Parse();
    EXPECT_THAT(Items(*Resources::Load<StringCollection>("Lines")), ElementsAre("tea", "", "tea"));
    EXPECT_THAT(Items(*Resources::Load<StringCollection>("Blank")), ElementsAre(""));
}

TEST_F(CollectionsTest, AProviderDealsEachItemOncePerRoundInChangingOrder) {
    WriteContent("data/Numbers.yaml", "IntegerCollection: {items: [1, 2, 3]}");
    WriteContent("data/Dealer.yaml", "RandomCollectionItemProvider: {collection: Numbers}");
    auto& dealer = *Resources::Load<RandomCollectionItemProvider>("Dealer");
    EXPECT_THROW(dealer.Get<float>(), InvalidCastError);

    std::set<std::vector<int>> orders;
    for (int i = 0; i < 100; ++i) {
        const std::vector round{dealer.Get<int>(), dealer.Get<int>(), dealer.Get<int>()};
        ASSERT_THAT(round, UnorderedElementsAre(1, 2, 3));
        orders.insert(round);
    }
    EXPECT_EQ(orders.size(), 6U);

    Resources::Load<IntegerCollection>("Numbers")->Clear();
    EXPECT_THROW(dealer.Get<int>(), std::out_of_range);
}

TEST_F(CollectionsTest, EveryDrawUpToTheTotalFallsOnAValueWithWeight) {
    const std::vector<float> weights{0, 1, 0, 3, 0};
    for (const auto& [draw, index] : {std::pair(0.0F, 1U), {0.999F, 1U}, {1.0F, 3U}, {3.999F, 3U}, {4.0F, 3U}}) {
        EXPECT_EQ(WeightedRandom::IndexAt(draw, weights), index) << draw;
    }

    const std::string values = "abcde";
    int count = 0;
    for (int i = 0; i < 4000; ++i) count += WeightedRandom::Get(values, weights) == 'd' ? 1 : 0;
    EXPECT_NEAR(count, 3000, 100);
    EXPECT_EQ(WeightedRandom::GetChanceOf('d', values, weights), 0.75F);
    EXPECT_EQ(WeightedRandom::GetChanceOf('x', values, weights), 0);

    EXPECT_THAT([&] { WeightedRandom::Get(values, std::vector<float>(5)); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::StrEq("Could not select weighted random value: 0 - 0 - 0")));
    EXPECT_THROW(WeightedRandom::Get(values, std::vector<float>{1}), std::invalid_argument);
}

}  // namespace
}  // namespace OrrinCommon
