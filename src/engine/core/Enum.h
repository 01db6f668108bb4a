#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {
namespace Detail {

/// Only members with a value from 0 up to this bound, exclusive, are known by name.
inline constexpr int kNamedEnumValues = 128;

/// The compiler spells a member as "Colour::Red" in this function's signature, and any other value as "(Colour)7".
template <auto Value>
consteval std::string_view MemberName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class E>
inline constexpr auto kMemberNames = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array{MemberName<static_cast<E>(Values)>()...};
}
(std::make_integer_sequence<int, kNamedEnumValues>());

}  // namespace Detail

/// The member names of a scoped enumeration, indexed by value. A value that is no member has an empty name.
template <class E>
constexpr std::span<const std::string_view> EnumNames() {
    return Detail::kMemberNames<E>;
}

template <class E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<size_t>(value);
    return index < EnumNames<E>().size() ? EnumNames<E>()[index] : std::string_view();
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (size_t value = 0; !name.empty() && value < EnumNames<E>().size(); ++value) {
        if (EnumNames<E>()[value] == name) return static_cast<E>(value);
    }
    return std::nullopt;
}

}  // namespace Engine
