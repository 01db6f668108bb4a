#pragma once

#include <string>
#include <string_view>

#include "framework/Framework.h"

/// Letters, digits and white space are those of any script, whatever the locale.
namespace OrrinCommon::StringExtensions {

/// What an identifier may hold besides letters and digits.
inline constexpr std::u32string_view kAllowedChars = U"_-";

/// The text without the white space at its ends.
std::string_view Trim(std::string_view text);

/// The identifier form of a name, by which saves know items and chains: " Big Red-Box #2 " gives "big_red-box__2".
std::string Simplify(std::string_view text);
/// The trimmed text without all that is no letter, no digit and not in `allowed`. It keeps its case.
std::string Simplify(std::string_view text, std::u32string_view allowed);

}  // namespace OrrinCommon::StringExtensions
