#pragma once

#include <cstdint>
#include <limits>

#include "events/Namespaces.h"

namespace TimeManagement {

/// Arithmetic for times that come from saves: a result that does not fit is the nearest one that does.
constexpr int64_t SaturatingAdd(int64_t a, int64_t b) {
    using Limits = std::numeric_limits<int64_t>;
    if (b > 0 && a > Limits::max() - b) return Limits::max();
    if (b < 0 && a < Limits::min() - b) return Limits::min();
    return a + b;
}

constexpr int64_t SaturatingSubtract(int64_t a, int64_t b) {
    using Limits = std::numeric_limits<int64_t>;
    if (b < 0 && a > Limits::max() + b) return Limits::max();
    if (b > 0 && a < Limits::min() + b) return Limits::min();
    return a - b;
}

}  // namespace TimeManagement
