/*
 * Takes the pictures by falling height and tries each padded cell on the shared pages in turn,
 * opening a further page when none has room. A picture whose cell is larger than a shared page
 * gets a page to itself. Both kinds draw their numbers from the one list of pages, so a shared
 * page's number can differ from its position in the deque.
 */
#include "assets/atlas/PageLayout.h"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <numeric>
#include <optional>
#include <utility>

#include <stb_rect_pack.h>

namespace AssetBuild {
namespace {

Size Padded(Size size) {
    return {size.width + 2 * kPadding, size.height + 2 * kPadding};
}

/// The free room on one shared page. It points into itself, so it cannot move.
class SharedPage {
public:
    explicit SharedPage(size_t index) : m_Index(index) {
        stbrp_init_target(&m_Context, kPageSize, kPageSize, m_Nodes.data(), kPageSize);
    }
    SharedPage(const SharedPage&) = delete;
    SharedPage& operator=(const SharedPage&) = delete;

    std::optional<PageLayout::Place> Take(Size cell) {
        stbrp_rect rect{.w = cell.width, .h = cell.height};
        if (!stbrp_pack_rects(&m_Context, &rect, 1)) return std::nullopt;
        // The packer gives the corner of the cell, but a place holds that of the picture: a cell
        // at 0, 0 gives 8, 8.
        return PageLayout::Place{m_Index, rect.x + kPadding, rect.y + kPadding, kPadding};
    }

private:
    size_t m_Index;
    stbrp_context m_Context{};
    std::array<stbrp_node, kPageSize> m_Nodes{};
};

/// The packer's own sort is not stable, so it is given one picture at a time, in this order.
std::vector<size_t> TallestFirst(std::span<const Size> pictures) {
    std::vector<size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(),
                             [&](size_t i) { return std::pair(pictures[i].height, pictures[i].width); });
    return order;
}

PageLayout::Place FindPlace(Size picture, std::deque<SharedPage>& shared, size_t nextPage) {
    const Size cell = Padded(picture);
    // A side of 2032 still shares, since 2032 + 16 is 2048. One of 2033 gets its own page, at 0,
    // 0.
    if (cell.width > kPageSize || cell.height > kPageSize) return {.page = nextPage};
    for (SharedPage& page : shared) {
        if (const auto place = page.Take(cell)) return *place;
    }
    // An empty page has room for any cell that passed the check above, so there is a value to
    // take.
    return shared.emplace_back(nextPage).Take(cell).value();
}

}  // namespace

PageLayout PageLayout::Of(std::span<const Size> pictures) {
    PageLayout layout{.places = std::vector<Place>(pictures.size())};
    std::deque<SharedPage> shared;
    for (const size_t i : TallestFirst(pictures)) {
        const Place& place = layout.places[i] = FindPlace(pictures[i], shared, layout.pages.size());
        // A number equal to the count of pages means that the page is new.
        Size& page = place.page < layout.pages.size() ? layout.pages[place.page] : layout.pages.emplace_back();
        // A picture 100 wide at x 8 needs a page of at least 8 + 100 + 8 = 116.
        page.width = std::max(page.width, place.x + pictures[i].width + place.padding);
        page.height = std::max(page.height, place.y + pictures[i].height + place.padding);
    }
    return layout;
}

}  // namespace AssetBuild
