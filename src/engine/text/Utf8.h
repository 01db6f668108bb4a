#pragma once

#include <string>
#include <string_view>

namespace Engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Takes the first character off a text that is not empty. A byte that begins no valid UTF-8 sequence is taken alone,
/// as the replacement character.
char32_t TakeCharacter(std::string_view& text);

/// A code that is no character is written as the replacement character.
void AppendCharacter(std::string& text, char32_t code);

int CountCharacters(std::string_view text);

/// The first `count` characters, or all if there are fewer.
std::string_view FirstCharacters(std::string_view text, int count);

}  // namespace Engine
