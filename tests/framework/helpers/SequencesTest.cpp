#include <map>
#include <numeric>

#include "framework/FrameworkTest.h"
#include "framework/helpers/Sequences.h"

namespace OrrinCommon::Helpers {
namespace {

using testing::ElementsAre;

template <class T>
std::vector<T> Walked(const LazySequence<T>& sequence) {
    std::vector<T> elements;
    std::ranges::copy(sequence, std::back_inserter(elements));
    return elements;
}

bool IsOdd(int number) {
    return number % 2 != 0;
}

TEST(SequencesTest, FiltersKeepTheFirstOfTheirKindAndStopAtTheirLimit) {
    const std::vector numbers{1, 2, 2, 3, 1, 0};
    const std::pair<LazySequence<int>, std::vector<int>> cases[] = {
        {TakeSafe(numbers, 10), numbers},
        {TakeSafe(numbers, 0), {}},
        {TakeSafe(numbers, IsOdd, 2), {1, 3}},
        {TakeSafe(numbers, IsOdd, 0), {1}},
        {Except(numbers, 1), {2, 3, 0}},
        {ArgDistinct(numbers, IsOdd), {1, 2}},
        {TakeSafe(NonDefault(std::vector{0, 4, 0, 5, 6}), 2), {4, 5}},
    };
    for (const auto& [sequence, expected] : cases) {
        EXPECT_EQ(Walked(sequence), expected);
        EXPECT_EQ(Walked(sequence), expected) << "on the second walk";
    }
    EXPECT_THAT(Walked(NonNull(std::vector<const int*>{nullptr, numbers.data()})), ElementsAre(numbers.data()));
}

TEST(SequencesTest, TheWorkIsDoneDuringTheWalkButTakeSafeCountsAtTheCall) {
    std::vector numbers{1, 2};
    int asked = 0;
    const auto counted = TakeSafe(numbers, 9);
    const auto matching = TakeSafe(
        numbers, [&asked](int number) { return ++asked, IsOdd(number); }, 2);
    numbers = {5, 7, 9};

    EXPECT_THAT(Walked(counted), ElementsAre(5, 7));
    EXPECT_THAT(Walked(matching), ElementsAre(5, 7));
    EXPECT_EQ(asked, 2);
}

TEST(SequencesTest, MinByAndLastIndexOfDoWhatTheirCallersRelyOn) {
    using Keyed = std::pair<char, float>;
    const std::vector<Keyed> keyed{{'n', NAN}, {'a', 3}, {'b', 7}, {'c', 7}, {'d', 5}};
    EXPECT_EQ(MaxBy(keyed, &Keyed::second).first, 'b');
    EXPECT_EQ(MinBy(keyed, &Keyed::second).first, 'b');
    EXPECT_EQ(MaxBy(std::vector<Keyed>(), &Keyed::second), Keyed());

    const std::vector numbers{2, 1, 2, 1};
    EXPECT_EQ(LastIndexOf(numbers, IsOdd), 1);
    EXPECT_EQ(FirstIndexOf(numbers, IsOdd, 2), 3);
    EXPECT_EQ(FirstIndexOf(numbers, IsOdd, 9), -1);
}

TEST(SequencesTest, AnElementIsTakenOutOfAList) {
    std::vector numbers{1, 2, 3};
    EXPECT_EQ(GetAndRemoveAt(numbers, 1), 2);
    EXPECT_THROW(GetAndRemoveAt(numbers, 2), std::out_of_range);
    EXPECT_THAT(numbers, ElementsAre(1, 3));
}

using RunningSequencesTest = FrameworkTest<>;

TEST_F(RunningSequencesTest, AMapOfObjectsIsReversedAndShuffled) {
    const Ref<SceneNode> a = SceneNode::Create("A");
    const Ref<SceneNode> b = SceneNode::Create("B");
    std::map<int, Ref<SceneNode>> byId{{1, a}, {2, b}, {3, a}};
    EXPECT_THAT(ReverseMap(byId), testing::UnorderedElementsAre(std::pair(a, 3), std::pair(b, 2)));
    EXPECT_EQ(std::ranges::distance(Shuffle(byId)), 3);

    byId[4] = nullptr;
    EXPECT_THROW(ReverseMap(byId), std::invalid_argument);
}

TEST_F(RunningSequencesTest, EachWalkOfAShuffleDrawsAnew) {
    std::vector<int> numbers(20);
    std::iota(numbers.begin(), numbers.end(), 0);
    const auto shuffled = Shuffle(numbers);
    EXPECT_NE(Walked(shuffled), Walked(shuffled));
    EXPECT_THAT(Walked(shuffled), testing::UnorderedElementsAreArray(numbers));
    EXPECT_THAT(Walked(RandomTake(numbers, 3)), testing::AllOf(testing::SizeIs(3), testing::IsSubsetOf(numbers)));
}

}  // namespace
}  // namespace OrrinCommon::Helpers
