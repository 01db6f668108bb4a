#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/content/Codec.h"
#include "framework/Framework.h"

namespace OrrinCommon::inline Binding {

/// A value on its way into a text. By default it is the empty text.
using FormatArgument = std::variant<std::string_view, int32_t, float, bool>;

/// A text with numbered places for values, "{0} of {1:N0}", which reads the same in every locale. "{{" and "}}" are
/// braces, and a bool is "True" or "False". A place may give numbers a style, which rounds halves away from zero:
///
///     N0  1,250       F1  1250.0       D6  001250       00.0  1250.0 and 07.0
///
/// N and F alone mean two decimals.
class CompositeFormat {
public:
    CompositeFormat() = default;
    /// Throws `std::invalid_argument` for a faulty pattern.
    explicit CompositeFormat(std::string_view pattern);

    /// Throws `std::invalid_argument` when a place asks for more than this many values.
    void CheckArgumentCount(size_t count) const;

    /// Replaces `out`, which no argument may view, and allocates only if that has to grow. The empty format stands for
    /// the argument `whenEmpty` alone.
    void Write(std::string& out, std::span<const FormatArgument> arguments, size_t whenEmpty = 0) const;

private:
    struct NumberStyle {
        size_t wholeDigits = 1;
        size_t decimals = 0;
        bool isGrouped = false;
    };

    struct Place {
        /// What stands between the last place and this one.
        std::string lead;
        size_t argument = 0;
        std::optional<NumberStyle> style;
    };

    static Place ParsePlace(std::string lead, std::string_view inside);
    static NumberStyle ParseStyle(std::string_view text);
    static void Append(std::string& out, const FormatArgument& argument, const std::optional<NumberStyle>& style);
    static void AppendStyled(std::string& out, double number, const NumberStyle& style);

    std::vector<Place> m_Places;
    std::string m_Tail;
};

}  // namespace OrrinCommon::inline Binding

template <>
struct Engine::Codec<OrrinCommon::CompositeFormat> : PlainCodec<OrrinCommon::CompositeFormat> {
    static void Read(const ContentValue& value, OrrinCommon::CompositeFormat& out);
};
