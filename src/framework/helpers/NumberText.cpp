#include "framework/helpers/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

namespace OrrinCommon::NumberText {
namespace {

constexpr std::string_view kNotANumber = "NaN";
constexpr std::string_view kInfinity = "Infinity";
constexpr std::string_view kNegativeInfinity = "-Infinity";

/// Only ASCII white space may stand around a number.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::string FormatGeneral(double value, int digits) {
    if (std::isnan(value)) return std::string(kNotANumber);
    if (std::isinf(value)) return std::string(value > 0 ? kInfinity : kNegativeInfinity);
    if (value == 0) return "0";
    return fmt::format("{:.{}G}", value, digits);
}

[[noreturn]] void ThrowMalformed(std::string_view text) {
    throw std::invalid_argument(fmt::format("'{}' is not a number", text));
}

[[noreturn]] void ThrowTooLarge(std::string_view text) {
    throw std::out_of_range(fmt::format("'{}' is out of range", text));
}

/// Reads the whole of a trimmed text, and says whether the number fits.
template <class Number>
bool ReadWhole(std::string_view text, Number& out) {
    // Checked here, because from_chars refuses a plus and would take "inf" and "nan".
    const std::string_view magnitude = text.substr(text.starts_with('+') || text.starts_with('-') ? 1 : 0);
    if (magnitude.find_first_of("0123456789.") != 0) ThrowMalformed(text);

    const char* end = text.data() + text.size();
    const std::from_chars_result result =
        std::from_chars(text.starts_with('+') ? magnitude.data() : text.data(), end, out);
    if (result.ptr != end) ThrowMalformed(text);
    return result.ec == std::errc();
}

template <class Integer>
Integer ParseInteger(std::string_view text) {
    Integer value = 0;
    if (!ReadWhole(Trim(text), value)) ThrowTooLarge(text);
    return value;
}

std::string WithoutGroupSeparators(std::string_view text) {
    std::string digits(text);
    const size_t wholeEnd = std::min(digits.find_first_of(".eE"), digits.size());
    const size_t firstDigit = std::min(digits.find_first_of("0123456789"), wholeEnd);
    const auto end = digits.begin() + static_cast<ptrdiff_t>(wholeEnd);
    digits.erase(std::remove(digits.begin() + static_cast<ptrdiff_t>(firstDigit), end, ','), end);
    return digits;
}

template <class Real>
Real ParseReal(std::string_view text) {
    text = Trim(text);
    if (text == kNotANumber) return std::numeric_limits<Real>::quiet_NaN();
    if (text == kInfinity) return std::numeric_limits<Real>::infinity();
    if (text == kNegativeInfinity) return -std::numeric_limits<Real>::infinity();

    const std::string digits = WithoutGroupSeparators(text);
    if (Real value = 0; ReadWhole(digits, value)) return value;
    // A number that is too small is out of range as well, but only needs rounding.
    if (long double wide = 0; ReadWhole(digits, wide) && std::abs(wide) < 1) return static_cast<Real>(wide);
    ThrowTooLarge(text);
}

}  // namespace

std::string Format(float value) {
    constexpr int kDigits = 7;
    return FormatGeneral(value, kDigits);
}

std::string Format(double value) {
    constexpr int kDigits = 15;
    return FormatGeneral(value, kDigits);
}

int32_t ParseInt(std::string_view text) {
    return ParseInteger<int32_t>(text);
}

int64_t ParseLong(std::string_view text) {
    return ParseInteger<int64_t>(text);
}

float ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}

double ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}

}  // namespace OrrinCommon::NumberText
