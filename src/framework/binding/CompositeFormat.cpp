/*
 * Parses a pattern into places once, so that each write only walks them. The constructor cuts the
 * pattern at its braces, and literal text gathers in `m_Tail` until the next place takes it as its
 * lead; what is left over follows the last value. `Write` sends each value through `Append`, which
 * leaves the digits of styled numbers to `AppendStyled`. Faults surface as
 * `std::invalid_argument`, which the codec passes on to the content value.
 */
#include "framework/binding/CompositeFormat.h"

#include <cmath>
#include <iterator>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Parse.h"
#include "framework/helpers/NumberText.h"

namespace OrrinCommon::inline Binding {
namespace {

constexpr size_t kDefaultDecimals = 2;
/// Up to here, every 32-bit integer keeps its digits when it is scaled as a double.
constexpr size_t kMostDigits = 9;
constexpr size_t kGroupLength = 3;

/// The text before the first `separator`, and the text after it if there is one.
std::pair<std::string_view, std::optional<std::string_view>> SplitAt(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) return {text, std::nullopt};
    return {text.substr(0, at), text.substr(at + 1)};
}

// The length limit also bounds the power of ten by which `AppendStyled` scales.
bool IsRunOfZeros(std::string_view text) {
    return !text.empty() && text.size() <= kMostDigits && text.find_first_not_of('0') == std::string_view::npos;
}

}  // namespace

CompositeFormat::CompositeFormat(std::string_view pattern) {
    while (!pattern.empty()) {
        // Doubled braces are tested first, so "{{0}}" becomes the plain text "{0}" and not a
        // place.
        const bool isEscape = pattern.starts_with("{{") || pattern.starts_with("}}");
        if (isEscape || (pattern.front() != '{' && pattern.front() != '}')) {
            m_Tail += pattern.front();
            pattern.remove_prefix(isEscape ? 2 : 1);
            continue;
        }
        const auto [inside, rest] = SplitAt(pattern.substr(1), '}');
        // A lone '}' and a '{' that is never closed both end here.
        if (pattern.front() == '}' || !rest) throw std::invalid_argument("a brace of the format has no partner");
        m_Places.push_back(ParsePlace(std::exchange(m_Tail, {}), inside));
        pattern = *rest;
    }
}

void CompositeFormat::CheckArgumentCount(size_t count) const {
    for (const Place& place : m_Places) {
        if (place.argument >= count) {
            throw std::invalid_argument(fmt::format("there is no value for {{{}}} in the format", place.argument));
        }
    }
}

void CompositeFormat::Write(std::string& out, std::span<const FormatArgument> arguments, size_t whenEmpty) const {
    // This comes before `out` is cleared, so a throw leaves the old text, and before the places
    // index the span, which does not check its bounds.
    CheckArgumentCount(arguments.size());
    out.clear();
    if (m_Places.empty() && m_Tail.empty() && whenEmpty < arguments.size()) Append(out, arguments[whenEmpty], {});
    for (const Place& place : m_Places) {
        out += place.lead;
        Append(out, arguments[place.argument], place.style);
    }
    out += m_Tail;
}

CompositeFormat::Place CompositeFormat::ParsePlace(std::string lead, std::string_view inside) {
    const auto [number, style] = SplitAt(inside, ':');
    const std::optional<size_t> argument = ParseNumber<size_t>(number);
    if (!argument) throw std::invalid_argument(fmt::format("'{}' is not the number of a value", number));
    // "{0}" has no style, which leaves a float to `NumberText`, while "{0:}" has an empty one,
    // which `ParseStyle` refuses.
    return {std::move(lead), *argument, style ? std::optional(ParseStyle(*style)) : std::nullopt};
}

CompositeFormat::NumberStyle CompositeFormat::ParseStyle(std::string_view text) {
    // "00.0" gives two whole digits and one decimal. Without a point, "0" stands in to pass the
    // test but counts as no decimals; "00." has an empty run after its point and is refused.
    if (const auto [whole, decimals] = SplitAt(text, '.');
        IsRunOfZeros(whole) && IsRunOfZeros(decimals.value_or("0"))) {
        return {.wholeDigits = whole.size(), .decimals = decimals.value_or("").size()};
    }
    if (text == "N" || text == "F") return {.decimals = kDefaultDecimals, .isGrouped = text == "N"};
    if (text == "D") return {};

    // A single digit follows the letter, so no count exceeds 9: "D6" pads to six digits, "F1"
    // keeps one decimal.
    if (const auto digits = text.size() == 2 ? ParseNumber<size_t>(text.substr(1)) : std::nullopt) {
        if (text[0] == 'N' || text[0] == 'F') return {.decimals = *digits, .isGrouped = text[0] == 'N'};
        if (text[0] == 'D') return {.wholeDigits = *digits};
    }
    throw std::invalid_argument(fmt::format("'{}' is no number style such as N0, F1, D2 or 00.0", text));
}

void CompositeFormat::Append(std::string& out, const FormatArgument& argument,
                             const std::optional<NumberStyle>& style) {
    if (const auto* whole = std::get_if<int32_t>(&argument)) {
        // An integer without a style takes the default one: at least one digit, no decimals, no
        // commas.
        AppendStyled(out, *whole, style.value_or(NumberStyle()));
    } else if (const auto* real = std::get_if<float>(&argument)) {
        // Infinity and NaN have no digits to pad or group, so they ignore the style.
        if (style && std::isfinite(*real)) return AppendStyled(out, *real, *style);
        out += NumberText::Format(*real);
    } else if (const auto* truth = std::get_if<bool>(&argument)) {
        out += *truth ? "True" : "False";
    } else {
        out += std::get<std::string_view>(argument);
    }
}

// Lays out the number as one run of digits and puts the point and commas in while copying. For 7
// in the style 00.0, `scaled` is 70, padded to "070"; the point goes in before index 2, giving
// "07.0".
void CompositeFormat::AppendStyled(std::string& out, double number, const NumberStyle& style) {
    const double scaled = std::round(number * std::pow(10, style.decimals));
    fmt::memory_buffer digits;
    fmt::format_to(std::back_inserter(digits), "{:0{}.0f}", std::abs(scaled), style.wholeDigits + style.decimals);

    // The sign is taken after rounding, so -0.04 with one decimal is "0.0" and not "-0.0".
    if (scaled < 0) out += '-';
    const size_t point = digits.size() - style.decimals;
    for (size_t i = 0; i < digits.size(); ++i) {
        // Without decimals, `point` equals the length and is never reached, so no point is
        // written.
        if (i == point) out += '.';
        // In "1250", `point` is 4 and the comma goes in before index 1, as 4 - 1 is 3. The test
        // for `i > 0` keeps "125" from starting with one.
        if (style.isGrouped && i > 0 && i < point && (point - i) % kGroupLength == 0) out += ',';
        out += digits[i];
    }
}

}  // namespace OrrinCommon::inline Binding

void Engine::Codec<OrrinCommon::CompositeFormat>::Read(const ContentValue& value, OrrinCommon::CompositeFormat& out) {
    try {
        out = OrrinCommon::CompositeFormat(value.Text("a format in quotes"));
    } catch (const std::invalid_argument& error) {
        value.Fail(error.what());
    }
}
