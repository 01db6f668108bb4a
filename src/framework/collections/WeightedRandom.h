#pragma once

#include <algorithm>
#include <ranges>
#include <span>

#include "framework/Framework.h"

namespace OrrinCommon::inline Collections {

/// Chooses among values by the weights at the same positions. Lists of unequal length throw `std::invalid_argument`.
class WeightedRandom {
public:
    /// Draws from the game's random source. A value of weight 0 is never chosen, so without a positive weight it
    /// throws.
    template <std::ranges::random_access_range Values>
    static std::ranges::range_value_t<Values> Get(const Values& values, std::span<const float> weights) {
        RequireSameLength(std::ranges::size(values), weights);
        return std::ranges::begin(values)[Draw(weights)];
    }

    /// The share of the first value that equals `item`; 0 when there is none or nothing has any weight.
    template <std::ranges::random_access_range Values>
    static float GetChanceOf(const std::ranges::range_value_t<Values>& item, const Values& values,
                             std::span<const float> weights) {
        RequireSameLength(std::ranges::size(values), weights);
        const auto index = static_cast<size_t>(std::ranges::find(values, item) - std::ranges::begin(values));
        const float total = Total(weights);
        return index < weights.size() && total != 0 ? weights[index] / total : 0;
    }

    /// The position that a draw from 0 to the total weight, both included, falls on.
    static size_t IndexAt(float draw, std::span<const float> weights);

private:
    static void RequireSameLength(size_t valueCount, std::span<const float> weights);
    static float Total(std::span<const float> weights);
    static size_t Draw(std::span<const float> weights);
};

}  // namespace OrrinCommon::inline Collections
