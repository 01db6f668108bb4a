#pragma once

#include <string_view>

#include "framework/Framework.h"

namespace OrrinCommon::StringExtensions {

/// The text without the white space at its ends.
std::string_view Trim(std::string_view text);

}  // namespace OrrinCommon::StringExtensions
