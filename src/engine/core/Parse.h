#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

namespace Engine {

/// The finite decimal number that is the whole of `text`, in any locale; none when it is no T.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error != std::errc() || end != last || !std::isfinite(number)) return std::nullopt;
    return number;
}

/// Two numbers with a separator between them, as in "540x960".
template <class T>
std::optional<std::pair<T, T>> ParsePair(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) return std::nullopt;
    const std::optional<T> first = ParseNumber<T>(text.substr(0, at));
    const std::optional<T> second = ParseNumber<T>(text.substr(at + 1));
    if (!first || !second) return std::nullopt;
    return std::pair(*first, *second);
}

}  // namespace Engine
