/*
 * Gives typed access to a parsed tree. Readers check the kind with `Expect` before they touch the
 * content, and numbers are parsed from their text only now, as the type asked for. Failed reads
 * end in `FailExpecting`, which builds the message.
 */
#include "engine/json/JsonValue.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Enum.h"
#include "engine/core/Parse.h"
#include "engine/json/JsonSyntax.h"

namespace Engine {

JsonValue JsonValue::Parse(std::string_view text) {
    return Detail::ParseJson(text);
}

std::span<const JsonValue> JsonValue::Items() const {
    Expect(Kind::Array, "an array");
    return m_Children;
}

const JsonValue* JsonValue::Find(std::string_view name) const {
    Expect(Kind::Object, "an object");
    // Searching from the back makes the last duplicate win: `{"a":1,"a":2}` gives 2. The search is
    // linear in the number of members.
    const auto member = std::ranges::find(m_Children.rbegin(), m_Children.rend(), name, &JsonValue::m_Name);
    return member != m_Children.rend() ? &*member : nullptr;
}

const JsonValue& JsonValue::Require(std::string_view name) const {
    const JsonValue* member = Find(name);
    // Null counts as missing here. `ReadMember` differs: it skips an absent member but throws on a
    // null one.
    if (!member || member->IsNull()) throw JsonError(fmt::format("'{}' is missing or null", name));
    return *member;
}

template <class Number>
Number JsonValue::ToNumber(std::string_view what) const {
    Expect(Kind::Number, what);
    if (const auto number = ParseNumber<Number>(m_Text)) return *number;
    FailExpecting(what);
}

void JsonValue::ReadInto(bool& out) const {
    Expect(Kind::Boolean, "true or false");
    // The builder stores exactly `true` or `false` for this kind, so one comparison is enough.
    out = m_Text == "true";
}

void JsonValue::ReadInto(int32_t& out) const {
    out = ToNumber<int32_t>("a whole number of 32 bits");
}

void JsonValue::ReadInto(int64_t& out) const {
    out = ToNumber<int64_t>("a whole number of 64 bits");
}

void JsonValue::ReadInto(float& out) const {
    out = ToNumber<float>("a number of single precision");
}

void JsonValue::ReadInto(double& out) const {
    out = ToNumber<double>("a number");
}

void JsonValue::ReadInto(std::string& out) const {
    Expect(Kind::Text, "a text");
    out = m_Text;
}

void JsonValue::Expect(Kind kind, std::string_view what) const {
    if (m_Kind != kind) FailExpecting(what);
}

void JsonValue::FailExpecting(std::string_view what) const {
    // The root and array items have no name, so their message starts at "expected". A member `hp`
    // of 5.5 read as `int32_t` gives `'hp': expected a whole number of 32 bits, found 5.5`.
    const std::string place = m_Name.empty() ? "" : fmt::format("'{}': ", m_Name);
    const std::string_view found = m_Kind == Kind::Number ? m_Text : EnumName(m_Kind);
    throw JsonError(fmt::format("{}expected {}, found {}", place, what, found));
}

}  // namespace Engine
