#pragma once

#include <cstdint>

namespace Engine {

/// A permuted congruential generator. Unlike the standard distributions, it gives the same numbers on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0);

    /// From `min` up to but not including `max`; `min` when that range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();

private:
    uint32_t Next();

    uint64_t m_State = 0;
};

/// The one random source that the game's rules share, seeded at launch.
class Random {
public:
    static void Seed(uint64_t seed);
    static int Range(int min, int max);
    static float Range(float min, float max);
    static float Value();
};

}  // namespace Engine
