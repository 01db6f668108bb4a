#include "engine/text/Unicode.h"

#include <locale>
#include <string_view>

#include "engine/text/Utf8.h"

namespace Engine::Unicode {
namespace {

static_assert(sizeof(wchar_t) == sizeof(char32_t));

/// ASCII is answered by the classic locale, so that the identifiers in saves need no data from the system.
const std::locale& LocaleFor(char32_t code) {
    constexpr char32_t kLastAscii = 0x7F;
    if (code <= kLastAscii) return std::locale::classic();
    static const std::locale neutral("C.UTF-8");
    return neutral;
}

}  // namespace

bool IsLetterOrDigit(char32_t code) {
    return std::isalnum(static_cast<wchar_t>(code), LocaleFor(code));
}

bool IsWhiteSpace(char32_t code) {
    // Listed, because a locale leaves out the spaces that do not break.
    constexpr std::u32string_view kWhiteSpace =
        U"\t\n\v\f\r \u0085\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A"
        U"\u2028\u2029\u202F\u205F\u3000";
    return kWhiteSpace.find(code) != std::u32string_view::npos;
}

char32_t ToLower(char32_t code) {
    return static_cast<char32_t>(std::tolower(static_cast<wchar_t>(code), LocaleFor(code)));
}

char32_t ToUpper(char32_t code) {
    return static_cast<char32_t>(std::toupper(static_cast<wchar_t>(code), LocaleFor(code)));
}

std::string ToLower(std::string_view text) {
    std::string lower;
    while (!text.empty()) AppendCharacter(lower, ToLower(TakeCharacter(text)));
    return lower;
}

std::string ToUpper(std::string_view text) {
    std::string upper;
    while (!text.empty()) AppendCharacter(upper, ToUpper(TakeCharacter(text)));
    return upper;
}

}  // namespace Engine::Unicode
