#include "framework/helpers/StringExtensions.h"

#include <algorithm>

#include "engine/text/Unicode.h"
#include "engine/text/Utf8.h"

namespace OrrinCommon::StringExtensions {
namespace {

bool IsKept(char32_t code, std::u32string_view allowed) {
    return Unicode::IsLetterOrDigit(code) || allowed.find(code) != std::u32string_view::npos;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    size_t begin = text.size();
    size_t end = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const size_t position = text.size() - rest.size();
        if (Unicode::IsWhiteSpace(TakeCharacter(rest))) continue;
        begin = std::min(begin, position);
        end = text.size() - rest.size();
    }
    return begin < end ? text.substr(begin, end - begin) : text.substr(text.size());
}

std::string Simplify(std::string_view text) {
    std::string identifier;
    for (text = Trim(text); !text.empty();) {
        const char32_t code = Unicode::ToLower(TakeCharacter(text));
        AppendCharacter(identifier, IsKept(code, kAllowedChars) ? code : U'_');
    }
    return identifier;
}

std::string Simplify(std::string_view text, std::u32string_view allowed) {
    std::string kept;
    for (text = Trim(text); !text.empty();) {
        if (const char32_t code = TakeCharacter(text); IsKept(code, allowed)) AppendCharacter(kept, code);
    }
    return kept;
}

}  // namespace OrrinCommon::StringExtensions
