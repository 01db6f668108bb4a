#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/Framework.h"

/// Numbers as saves hold them, whatever the locale. Reading accepts white space around the number and a leading sign,
/// and throws `std::invalid_argument` for a text that is no number and `std::out_of_range` for one that does not fit.
namespace OrrinCommon::NumberText {

/// At most 7 significant digits: "0.3333333", "1E-05", "1.234568E+07", "NaN", "Infinity", "-Infinity".
std::string Format(float value);
/// The same with at most 15.
std::string Format(double value);

int32_t ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);

/// These also accept commas among the digits before the point.
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

}  // namespace OrrinCommon::NumberText
