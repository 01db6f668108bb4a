#pragma once

#include <string>
#include <string_view>

/// What kind a character is. The answers do not depend on the locale of the process.
namespace Engine::Unicode {

/// Of any script.
bool IsLetterOrDigit(char32_t code);
/// Line breaks and the spaces that do not break included.
bool IsWhiteSpace(char32_t code);
char32_t ToLower(char32_t code);
/// Each character of UTF-8 text in small letters.
std::string ToLower(std::string_view text);
/// A letter whose capital is more than one letter (ß) stays as it is.
char32_t ToUpper(char32_t code);
/// Each character of UTF-8 text in capitals, as above.
std::string ToUpper(std::string_view text);

}  // namespace Engine::Unicode
