#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace Engine {

/// A colour with straight alpha. Channels run from 0 to 1, but arithmetic does not clamp them.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    /// Red, green, blue and alpha, each from 0 to 255.
    using Bytes = std::array<uint8_t, 4>;

    static constexpr Color FromBytes(Bytes bytes) {
        return {bytes[0] / 255.0F, bytes[1] / 255.0F, bytes[2] / 255.0F, bytes[3] / 255.0F};
    }
    /// Clamps the channels. Not a number counts as 0.
    constexpr Bytes ToBytes() const {
        // Adding a half rounds a value that is never negative, and std::round is not constexpr.
        const auto byte = [](float value) {
            return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5F);  // NOLINT(bugprone-incorrect-roundings)
        };
        return {byte(r), byte(g), byte(b), byte(a)};
    }

    friend bool operator==(const Color&, const Color&) = default;
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float factor) { return x * Color{factor, factor, factor, factor}; }
};

}  // namespace Engine
