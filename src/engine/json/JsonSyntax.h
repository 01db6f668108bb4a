#pragma once

#include <string>
#include <string_view>

#include "engine/json/JsonValue.h"

/// All that needs the JSON library, which is slow to compile and so is kept to one source file.
namespace Engine::Detail {

JsonValue ParseJson(std::string_view text);

/// Appends `text` in quotes, escaped, and with U+FFFD for whatever is not UTF-8.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace Engine::Detail
