#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace Engine {

/// The decimal number that is the whole of `text`, in any locale; none when it is no T.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error != std::errc() || end != last) return std::nullopt;
    return number;
}

}  // namespace Engine
