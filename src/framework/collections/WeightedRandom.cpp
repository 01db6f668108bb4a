#include "framework/collections/WeightedRandom.h"

#include <numeric>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "framework/helpers/NumberText.h"

namespace OrrinCommon::inline Collections {

size_t WeightedRandom::IndexAt(float draw, std::span<const float> weights) {
    float total = 0;
    std::optional<size_t> lastWithWeight;
    for (size_t i = 0; i < weights.size(); ++i) {
        total += weights[i];
        if (draw < total) return i;
        if (weights[i] > 0) lastWithWeight = i;
    }
    // A draw can hit the total itself, which belongs to the value that reaches it.
    if (total > 0 && draw == total) return lastWithWeight.value();
    throw std::runtime_error(fmt::format("Could not select weighted random value: {0} - {1} - {1}",
                                         NumberText::Format(draw), NumberText::Format(total)));
}

void WeightedRandom::RequireSameLength(size_t valueCount, std::span<const float> weights) {
    if (valueCount != weights.size()) throw std::invalid_argument("Length of values and weights should be equal.");
}

float WeightedRandom::Total(std::span<const float> weights) {
    return std::accumulate(weights.begin(), weights.end(), 0.0F);
}

size_t WeightedRandom::Draw(std::span<const float> weights) {
    return IndexAt(Random::Range(0.0F, Total(weights)), weights);
}

}  // namespace OrrinCommon::inline Collections
