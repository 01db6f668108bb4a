/*
 * Works out cell orders and neighbours on a row-major grid by arithmetic alone, without looking at
 * what the cells hold. The distance order comes from two stable sorts in a row, first by a random
 * key and then by distance. Neighbours are found from column and row offsets, which are checked
 * against the edges before they become cell indices again.
 */
#include "board/helpers/EuclideanIterator.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Random.h"

namespace BoardManagement::Helpers {
namespace {

/// The tie-breaking keys run from 0 up to this, exclusive.
constexpr int kTieKeys = 9999;

struct Offset {
    int x;
    int y;
};

constexpr std::array<Offset, 4> kOrthogonal{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
constexpr std::array<Offset, 4> kDiagonal{{{1, 1}, {-1, -1}, {-1, 1}, {1, -1}}};

template <size_t N>
void AppendInside(std::vector<int>& cells, int width, int height, int cell, const std::array<Offset, N>& offsets) {
    if (width <= 0) return;
    const int x = cell % width;
    const int y = cell / width;
    for (const Offset offset : offsets) {
        const int nx = x + offset.x;
        const int ny = y + offset.y;
        // The column is checked by itself because an index alone would wrap. In a grid 3 wide, the
        // right neighbour of cell 2 would be index 3, which is the first cell of the next row.
        if (nx >= 0 && nx < width && ny >= 0 && ny < height) cells.push_back(nx + ny * width);
    }
}

}  // namespace

std::vector<int> EuclideanIterator::BeginIterate(int width, int height, int origin) {
    // A negative height must not reach reserve, where the cast to size_t would turn it into a huge
    // number.
    const int count = std::max(0, width * height);
    if (width <= 0) return {};
    const int x0 = origin % width;
    const int y0 = origin / width;

    struct Entry {
        int cell;
        int key;
        float distance;
    };
    std::vector<Entry> entries;
    entries.reserve(static_cast<size_t>(count));
    for (int cell = 0; cell < count; ++cell) {
        const int column = cell % width;
        const int row = cell / width;
        const auto dx = static_cast<float>(column - x0);
        const auto dy = static_cast<float>(row - y0);
        // The squared distance sorts just as the distance does, and needs no root.
        entries.push_back({cell, Random::Range(0, kTieKeys), dx * dx + dy * dy});
    }
    // The order of the two sorts matters: the second is stable, so cells at equal distance keep
    // the random order of the first. In a 3 x 3 grid from cell 4, that cell comes first, then 1,
    // 3, 5 and 7 shuffled, then the corners shuffled.
    std::ranges::stable_sort(entries, {}, &Entry::key);
    std::ranges::stable_sort(entries, {}, &Entry::distance);

    std::vector<int> cells;
    cells.reserve(entries.size());
    for (const Entry& entry : entries) cells.push_back(entry.cell);
    return cells;
}

std::vector<int> EuclideanIterator::GetNeighbors(int width, int height, int cell) {
    std::vector<int> cells;
    AppendInside(cells, width, height, cell, kOrthogonal);
    return cells;
}

std::vector<int> EuclideanIterator::GetNeighborsWCorners(int width, int height, int cell) {
    std::vector<int> cells = GetNeighbors(width, height, cell);
    // For cell 4 of a 3 x 3 grid the result is 5, 3, 7, 1 and then 8, 0, 6, 2.
    AppendInside(cells, width, height, cell, kDiagonal);
    return cells;
}

}  // namespace BoardManagement::Helpers
