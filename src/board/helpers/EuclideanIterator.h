#pragma once

#include <vector>

#include "events/Namespaces.h"

namespace BoardManagement::Helpers {

/// Orders the cells of a row-major grid by their distance from one cell, which is how every item that is dropped near
/// a slot finds its place. Cell i lies in column i mod w of row i div w.
class EuclideanIterator {
public:
    /// Every cell of the w x h grid, nearest to cell i first, cells at equal distance in an order drawn anew for each
    /// call. A free origin is therefore its own nearest free cell.
    static std::vector<int> BeginIterate(int width, int height, int origin);
    /// The orthogonal neighbours inside the grid: right, left, next row, previous row.
    static std::vector<int> GetNeighbors(int width, int height, int cell);
    /// The same four, then the diagonal ones inside the grid.
    static std::vector<int> GetNeighborsWCorners(int width, int height, int cell);
};

}  // namespace BoardManagement::Helpers
