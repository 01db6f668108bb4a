/*
 * Turns a 64-bit state into repeatable pseudo-random numbers. Draws come from `Next`, which
 * advances the state, so equal seeds and equal calls give equal results. The static functions
 * share the one generator that the current `Runtime` holds.
 */
#include "engine/core/Random.h"

#include <bit>
#include <cmath>

#include "engine/core/Runtime.h"

namespace Engine {

RandomGenerator::RandomGenerator(uint64_t seed) {
    Next();
    m_State += seed;
    Next();
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Unsigned subtraction stays right for spans wider than an int can hold. From 0 to 6 the count
    // is 6 and the first fair draw 4, which leaves 4294967292 draws, a multiple of 6.
    const uint32_t count = static_cast<uint32_t>(max) - static_cast<uint32_t>(min);
    // Draws below this would make the low results a little more likely than the high ones.
    const uint32_t firstFairDraw = (0U - count) % count;
    uint32_t draw = Next();
    while (draw < firstFairDraw) draw = Next();
    return static_cast<int>(static_cast<uint32_t>(min) + draw % count);
}

float RandomGenerator::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

float RandomGenerator::Value() {
    constexpr uint32_t kLargestExact = (1U << 24) - 1;
    // A float holds every 24-bit integer exactly, so the largest draw gives exactly 1.
    return static_cast<float>(Next() & kLargestExact) / static_cast<float>(kLargestExact);
}

uint32_t RandomGenerator::Next() {
    constexpr uint64_t kMultiplier = 6364136223846793005ULL;
    constexpr uint64_t kIncrement = 1442695040888963407ULL;
    const uint64_t old = m_State;
    m_State = old * kMultiplier + kIncrement;
    // The result comes from the state before the step, whose top five bits choose a rotation of 0
    // to 31.
    return std::rotr(static_cast<uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

void Random::Seed(uint64_t seed) {
    Runtime::Get<RandomGenerator>() = RandomGenerator(seed);
}

int Random::Range(int min, int max) {
    return Runtime::Get<RandomGenerator>().Range(min, max);
}

float Random::Range(float min, float max) {
    return Runtime::Get<RandomGenerator>().Range(min, max);
}

float Random::Value() {
    return Runtime::Get<RandomGenerator>().Value();
}

}  // namespace Engine
