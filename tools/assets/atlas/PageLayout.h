#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace AssetBuild {

/// The most that a shared page measures either way.
constexpr int kPageSize = 2048;
/// Around each picture on a shared page, so that filtering never reaches a neighbour, even drawn at an eighth.
constexpr int kPadding = 8;

struct Size {
    int width = 0;
    int height = 0;
};

/// Where pictures go on the pages of an atlas. Rows count from the top.
struct PageLayout {
    struct Place {
        size_t page = 0;
        int x = 0;
        int y = 0;
        /// A picture too large to share a page has one of just its size, and no padding.
        int padding = 0;
    };

    /// The same sizes always give the same layout.
    static PageLayout Of(std::span<const Size> pictures);

    /// Each no larger than its pictures need.
    std::vector<Size> pages;
    /// In the order of the pictures.
    std::vector<Place> places;
};

}  // namespace AssetBuild
