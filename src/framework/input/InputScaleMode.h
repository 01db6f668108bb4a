#pragma once

#include <cstdint>

namespace OrrinCommon::inline TouchInput {

/// Which side of the screen, in pixels, a sensitivity divides: a sensitivity of 9 per width means that a ninth of the
/// screen's width counts as one.
enum class InputScaleMode : int32_t { SensitivityPerWidth = 0, SensitivityPerHeight = 1 };

}  // namespace OrrinCommon::inline TouchInput
