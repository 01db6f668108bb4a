#pragma once

#include <memory>
#include <span>
#include <vector>

#include "board/sources/Source.h"
#include "economy/orders/Order.h"

namespace DesignAnalysis {

/// What one line of an order costs.
struct OrderItemAnalysisResult {
    /// The first level of the wanted item's chain.
    Engine::Ref<BoardManagement::ItemTemplate> rootItem;
    /// The share of the source's output, in first-level items, that feeds the wanted chain.
    float chance = 0;
    /// Taps for each first-level item of the wanted chain; infinite when the source never gives one.
    float energy = 0;
    /// First-level items that merge into the wanted one.
    int count = 0;
    /// Those still to be made after the by-products of earlier lines have been used.
    int historyAwareCount = 0;
};

/// The cost of each line of one order, in the order in which its lines stand.
struct OrderAnalysisResult {
    std::vector<OrderItemAnalysisResult> results;
};

/// For authors balancing an order list: estimates how much tapping each order takes, counting the by-products that
/// earlier orders leave behind. The game itself never runs it.
class OrderAnalysis {
public:
    using Sources = std::vector<std::shared_ptr<BoardManagement::Source>>;

    /// One result per order. Item j of order i is made by source j of `sources[i]`; a missing one throws
    /// `std::out_of_range`, and an order or a source that is not there `std::invalid_argument`. No sources give no
    /// results.
    static std::vector<OrderAnalysisResult> AnalyzeOrders(std::span<const std::shared_ptr<Orders::Order>> orders,
                                                          std::span<const Sources> sources);
};

}  // namespace DesignAnalysis
