#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// FNV-1a, which is the same in every run and on every machine, so that an id made from a name can be a constant.
constexpr int32_t HashOfName(std::string_view name) {
    constexpr uint32_t kOffsetBasis = 2'166'136'261;
    constexpr uint32_t kPrime = 16'777'619;
    uint32_t hash = kOffsetBasis;
    for (const char each : name) hash = (hash ^ static_cast<uint8_t>(each)) * kPrime;
    return static_cast<int32_t>(hash);
}

}  // namespace Engine
