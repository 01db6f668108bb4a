#include "economy/design/OrderAnalysis.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Math.h"
#include "framework/collections/WeightedRandom.h"
#include "items/database/RuntimeDatabase.h"

namespace DesignAnalysis {
namespace {

using AssetManagement::RuntimeDatabase;
using BoardManagement::ItemTemplate;
using BoardManagement::WeightedItem;
using Engine::Ref;
using OrrinCommon::WeightedRandom;

/// First-level items that earlier lines made as by-products, by template.
using Spares = std::unordered_map<const ItemTemplate*, float>;

/// How many first-level items merge into one of this level.
float FirstLevelItemsIn(int level) {
    return std::ldexp(1.0F, level - 1);
}

/// Fills in the line's chance and energy from the source's drop table, and counts what making the line drops besides
/// as spares for the lines that follow.
void AnalyzeSource(const BoardManagement::Source& source, OrderItemAnalysisResult& line, Spares& spares) {
    RuntimeDatabase& database = *RuntimeDatabase::Instance();
    std::vector<Ref<ItemTemplate>> templates;
    std::vector<float> weights;
    float total = 0;
    float sum = 0;
    for (const WeightedItem& entry : source.items) {
        const Ref<ItemTemplate> dropped = entry.item->Template();
        templates.push_back(dropped);
        weights.push_back(entry.weight);
        const float yield = entry.weight * FirstLevelItemsIn(dropped->Level());
        total += yield;
        if (database.GetFirstLevelOf(dropped) == line.rootItem) sum += yield;
    }

    // A source that never gives the wanted chain would be tapped for ever, and its by-products are no help to the
    // orders that follow: adding infinitely many of them would make every later line free.
    if (sum > 0) {
        for (const Ref<ItemTemplate>& dropped : templates) {
            if (dropped == line.rootItem) continue;
            const float chance = WeightedRandom::GetChanceOf(dropped, templates, weights);
            spares[dropped.Get()] += 1 / sum * chance * static_cast<float>(line.historyAwareCount);
        }
    }

    line.chance = total > 0 ? sum / total : 0;
    line.energy = sum > 0 ? 1 / sum : std::numeric_limits<float>::infinity();
}

}  // namespace

std::vector<OrderAnalysisResult> OrderAnalysis::AnalyzeOrders(std::span<const std::shared_ptr<Orders::Order>> orders,
                                                              std::span<const Sources> sources) {
    std::vector<OrderAnalysisResult> analysis;
    if (sources.empty()) return analysis;

    RuntimeDatabase& database = *RuntimeDatabase::Instance();
    Spares spares;
    for (size_t i = 0; i < orders.size(); ++i) {
        if (!orders[i]) throw std::invalid_argument(fmt::format("Order {} is not there", i));
        OrderAnalysisResult& result = analysis.emplace_back();
        for (size_t j = 0; j < orders[i]->items.size(); ++j) {
            const Ref<ItemTemplate> wanted = orders[i]->items[j]->itemTemplate;
            OrderItemAnalysisResult line{.rootItem = database.GetFirstLevelOf(wanted)};
            const ItemTemplate* root = line.rootItem.Get();

            line.count = Engine::ToInt(FirstLevelItemsIn(wanted->Level()));
            const float have = spares[root];
            line.historyAwareCount = Engine::ToInt(std::ceil(std::max(0.0F, static_cast<float>(line.count) - have)));
            spares[root] = std::max(0.0F, have - static_cast<float>(line.count));

            if (i >= sources.size()) throw std::out_of_range(fmt::format("No sources are given for order {}", i));
            const std::shared_ptr<BoardManagement::Source>& source = sources[i].at(j);
            if (!source) throw std::invalid_argument(fmt::format("Source {} of order {} is not there", j, i));
            AnalyzeSource(*source, line, spares);
            result.results.push_back(line);
        }
    }
    return analysis;
}

}  // namespace DesignAnalysis
