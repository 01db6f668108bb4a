#pragma once

#include <string>

#include "framework/Framework.h"

namespace OrrinCommon::RandomString {

/// ASCII letters and digits, drawn evenly. The draws follow from the clock, so they make no secret. Throws
/// `std::length_error` for a negative length.
std::string Get(int length);

}  // namespace OrrinCommon::RandomString
