#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/device/DeviceClock.h"
#include "framework/Framework.h"

namespace OrrinCommon {

/// A generator seeded from the device clock, for draws that should leave the game's shared random source alone.
class ClockRandom : public RandomGenerator {
public:
    ClockRandom() : RandomGenerator(static_cast<uint64_t>(DeviceClock::Get().UnixMilliseconds())) {}

    /// Not `std::shuffle`, whose order differs from one standard library to the next.
    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (int left = static_cast<int>(items.size()); left > 1; --left) {
            std::swap(items[Range(0, left)], items[left - 1]);
        }
    }
};

}  // namespace OrrinCommon
