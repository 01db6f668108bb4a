#pragma once

#include <initializer_list>

#include <gmock/gmock.h>

#include "engine/core/Color.h"
#include "engine/graphics/Bitmap.h"

namespace Testing {

inline constexpr Engine::Color kRed{1, 0, 0, 1};
inline constexpr Engine::Color kGreen{0, 1, 0, 1};
inline constexpr Engine::Color kBlue{0, 0, 1, 1};

/// An `Rgba` bitmap from its rows, the top one first.
Engine::Bitmap Picture(std::initializer_list<std::initializer_list<Engine::Color>> rows);

/// Matches a colour of which no channel is further off than `tolerance`.
testing::Matcher<const Engine::Color&> IsColor(const Engine::Color& expected, float tolerance = 0.01F);

}  // namespace Testing
