/*
 * Reads plain values out of parsed content, one overload per type. Each checks the written form
 * and either assigns `out` or fails with a phrase that says what was expected. The vector-like
 * types go through `ReadNumbers`, which reads its items as floats, so the rules for numbers hold
 * inside lists too.
 */
#include "engine/content/Codec.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Parse.h"

namespace Engine::Detail {
namespace {

template <class Number>
void ReadNumber(const ContentValue& value, Number& out, std::string_view what) {
    const std::optional<Number> number = ParseNumber<Number>(value.Text(what));
    // Quotes mark a text, so "5" in quotes is refused where a number is due.
    if (!number || value.Raw().isQuoted) value.FailExpecting(what);
    out = *number;
}

/// Reads a list of `least` to `most` numbers over the first elements of `out`.
Vec4 ReadNumbers(const ContentValue& value, Vec4 out, size_t least, size_t most, std::string_view what) {
    // `out` comes in by value with the defaults, and elements that the list does not reach keep
    // them.
    const size_t count = value.Raw().children.size();
    if (!value.IsList() || count < least || count > most) value.FailExpecting(what);
    int next = 0;
    for (const ContentValue& item : value.Items()) item.ReadInto(out[next++]);
    return out;
}

}  // namespace

void ReadPlain(const ContentValue& value, bool& out) {
    constexpr std::string_view kWhat = "true or false";
    const std::string& text = value.Text(kWhat);
    if (value.Raw().isQuoted || (text != "true" && text != "false")) value.FailExpecting(kWhat);
    out = text == "true";
}

void ReadPlain(const ContentValue& value, int32_t& out) {
    ReadNumber(value, out, "a whole number");
}

void ReadPlain(const ContentValue& value, uint32_t& out) {
    ReadNumber(value, out, "a whole number of 0 or more");
}

void ReadPlain(const ContentValue& value, int64_t& out) {
    ReadNumber(value, out, "a whole number");
}

void ReadPlain(const ContentValue& value, float& out) {
    ReadNumber(value, out, "a number");
}

void ReadPlain(const ContentValue& value, double& out) {
    ReadNumber(value, out, "a number");
}

void ReadPlain(const ContentValue& value, std::string& out) {
    out = value.Text();
}

void ReadPlain(const ContentValue& value, Vec2& out) {
    // A single number fills both axes: 2 becomes (2, 2).
    out = value.IsScalar() ? Vec4(value.As<float>()) : ReadNumbers(value, {}, 2, 2, "[x, y]");
}

void ReadPlain(const ContentValue& value, Vec3& out) {
    // A list of two keeps the z that the field already has: [5, 6] over (1, 2, 3) gives (5, 6, 3).
    // A single number replaces all three.
    out = value.IsScalar() ? Vec4(value.As<float>()) : ReadNumbers(value, Vec4(out, 0), 2, 3, "[x, y] or [x, y, z]");
}

void ReadPlain(const ContentValue& value, Vec4& out) {
    out = ReadNumbers(value, {}, 4, 4, "[x, y, z, w]");
}

void ReadPlain(const ContentValue& value, Color& out) {
    constexpr std::string_view kWhat = R"(a colour: "#RRGGBB" or "#RRGGBBAA" in quotes, or [r, g, b, a] from 0 to 1)";
    if (value.IsList()) {
        // Starting from ones makes a colour of three channels opaque.
        const Vec4 channels = ReadNumbers(value, Vec4(1), 3, 4, kWhat);
        // Clamping changes only what is out of range, so any difference means a bad channel, such
        // as 1.2.
        if (channels != glm::clamp(channels, 0.0F, 1.0F)) value.FailExpecting(kWhat);
        out = {channels.r, channels.g, channels.b, channels.a};
        return;
    }
    // Quotes are accepted here, unlike for numbers, because YAML takes a bare # for the start of a
    // comment.
    const std::optional<Color> color = Color::Parse(value.Text(kWhat));
    if (!color) value.FailExpecting(kWhat);
    out = *color;
}

void ReadPlain(const ContentValue& value, Rect& out) {
    const Vec4 numbers = ReadNumbers(value, {}, 4, 4, "[x, y, width, height]");
    out = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ReadPlain(const ContentValue& value, Insets& out) {
    const Vec4 numbers =
        value.IsScalar() ? Vec4(value.As<float>()) : ReadNumbers(value, {}, 4, 4, "[left, top, right, bottom]");
    out = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// Gives the position of the name in `names`. Empty names are gaps that cannot be chosen: with "A",
// "" and "C", the text C gives 2, and a complaint lists only A and C.
size_t ReadEnum(const ContentValue& value, std::span<const std::string_view> names) {
    const auto name = std::ranges::find(names, value.Raw().text);
    // Without the second test, an empty text would match a gap.
    if (name != names.end() && !name->empty()) return name - names.begin();

    std::vector<std::string_view> members;
    std::ranges::remove_copy(names, std::back_inserter(members), std::string_view());
    value.FailExpecting(fmt::format("one of {}", fmt::join(members, ", ")));
}

}  // namespace Engine::Detail
