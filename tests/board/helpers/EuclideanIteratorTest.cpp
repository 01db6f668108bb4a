/*
 * Checks the order in which EuclideanIterator hands out the cells of a grid: the whole walk by
 * growing distance with ties drawn at random, the neighbour lists in one fixed order. Cells are
 * row-by-row indices. The random source is seeded wherever the order of ties is under test, so
 * that a run can be repeated.
 */
#include <set>
#include <vector>

#include <gmock/gmock.h>

#include "board/helpers/EuclideanIterator.h"
#include "engine/core/Random.h"
#include "support/EngineTest.h"

namespace BoardManagement::Helpers {
namespace {

using testing::ElementsAreArray;

/// The shared random source runs only in a game.
class EuclideanIteratorTest : public Testing::EngineTest {};

// Cell 31 of a grid 7 wide is column 3, row 4, so it lies 3 * 3 + 4 * 4 = 25 from cell 0. Leaving
// out the root does not change the order.
float DistanceSquared(int width, int a, int b) {
    const int dx = a % width - b % width;
    const int dy = a / width - b / width;
    return static_cast<float>(dx * dx + dy * dy);
}

TEST_F(EuclideanIteratorTest, VisitsEveryCellOnceNearestFirst) {
    Engine::Random::Seed(7);
    for (const int origin : {0, 24, 31, 62}) {
        const std::vector<int> cells = EuclideanIterator::BeginIterate(7, 9, origin);
        ASSERT_EQ(cells.size(), 63U);
        EXPECT_EQ(cells.front(), origin);
        EXPECT_EQ(std::set<int>(cells.begin(), cells.end()).size(), 63U);
        for (size_t i = 1; i < cells.size(); ++i) {
            EXPECT_LE(DistanceSquared(7, cells[i - 1], origin), DistanceSquared(7, cells[i], origin)) << origin;
        }
    }
}

TEST_F(EuclideanIteratorTest, DrawsTiesAnewOnEveryCall) {
    Engine::Random::Seed(3);
    // Index 1 is the first cell after the origin, so it must be one of the tied four. With even
    // draws, 40 calls miss a given one with a chance of about 0.75^40.
    std::set<int> seconds;
    // The four orthogonal neighbours of the middle cell are all at distance 1.
    for (int i = 0; i < 40; ++i) seconds.insert(EuclideanIterator::BeginIterate(3, 3, 4)[1]);
    EXPECT_EQ(seconds, (std::set<int>{1, 3, 5, 7}));
}

TEST_F(EuclideanIteratorTest, AnOriginOffTheGridStandsLeftOfTheFirstCell) {
    // In C++ -1 % 7 is -1 and -1 / 7 is 0, which is column -1 of row 0, one step from cell 0.
    EXPECT_EQ(EuclideanIterator::BeginIterate(7, 9, -1).front(), 0);
}

TEST_F(EuclideanIteratorTest, ListsNeighboursInsideTheGridInAFixedOrder) {
    struct Case {
        int cell;
        std::vector<int> orthogonal;
        std::vector<int> withCorners;
    };
    // A 3 x 3 grid: right, left, next row, previous row, then the corners.
    const Case cases[] = {
        {4, {5, 3, 7, 1}, {5, 3, 7, 1, 8, 0, 6, 2}},
        {0, {1, 3}, {1, 3, 4}},
        {2, {1, 5}, {1, 5, 4}},
        {7, {8, 6, 4}, {8, 6, 4, 3, 5}},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(EuclideanIterator::GetNeighbors(3, 3, c.cell), ElementsAreArray(c.orthogonal)) << c.cell;
        EXPECT_THAT(EuclideanIterator::GetNeighborsWCorners(3, 3, c.cell), ElementsAreArray(c.withCorners)) << c.cell;
    }
}

}  // namespace
}  // namespace BoardManagement::Helpers
