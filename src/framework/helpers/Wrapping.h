#pragma once

#include <concepts>
#include <type_traits>

#include "framework/Framework.h"

namespace OrrinCommon {

/// Signed arithmetic that wraps around where the built-in one would be undefined.
template <std::signed_integral T>
constexpr T WrappingAdd(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<std::make_unsigned_t<T>>(a) + static_cast<std::make_unsigned_t<T>>(b));
}

template <std::signed_integral T>
constexpr T WrappingMultiply(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<std::make_unsigned_t<T>>(a) * static_cast<std::make_unsigned_t<T>>(b));
}

}  // namespace OrrinCommon
