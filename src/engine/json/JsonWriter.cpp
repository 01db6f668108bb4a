/*
 * Appends JSON to one buffer while a stack of scopes records what may come next. Values pass
 * through `BeginValue`, which checks the place and adds any comma. `Name` pushes a `Member` scope,
 * which the next value pops again.
 */
#include "engine/json/JsonWriter.h"

#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "engine/json/JsonSyntax.h"

namespace Engine {

void JsonWriter::Name(std::string_view name) {
    // A second name straight after a name fails too, because the innermost scope is then `Member`.
    if (!IsIn(Scope::Object)) throw JsonError(fmt::format("the name '{}' stands where no member can begin", name));
    Separate();
    Detail::AppendJsonString(m_Text, name);
    m_Text += ':';
    m_Scopes.push_back(Scope::Member);
}

void JsonWriter::Value(int64_t value) {
    Literal(fmt::format_int(value).c_str());
}

template <class Number>
void JsonWriter::Real(Number value) {
    if (!std::isfinite(value)) throw JsonError(fmt::format("JSON has no number {}", value));
    BeginValue();
    // Limits the search below to this number's own characters: 1 is written as `1` and gets `.0`,
    // while `1e+20` already has its `e`.
    const size_t start = m_Text.size();
    fmt::format_to(std::back_inserter(m_Text), "{}", value);
    if (m_Text.find_first_of(".e", start) == std::string::npos) m_Text += ".0";
}

void JsonWriter::Value(float value) {
    Real(value);
}

void JsonWriter::Value(double value) {
    Real(value);
}

void JsonWriter::Value(std::string_view text) {
    BeginValue();
    Detail::AppendJsonString(m_Text, text);
}

std::string JsonWriter::Take() {
    if (m_Text.empty() || !m_Scopes.empty()) throw JsonError("the value is not finished");
    // Copied and not moved, so that the buffer keeps its storage for the next value.
    std::string text = m_Text;
    Reset();
    return text;
}

void JsonWriter::Reset() {
    m_Text.clear();
    m_Scopes.clear();
}

void JsonWriter::Literal(std::string_view text) {
    BeginValue();
    m_Text += text;
}

void JsonWriter::Open(char bracket, Scope scope) {
    BeginValue();
    // `BeginValue` has already popped a `Member` scope, so the size counts only open arrays and
    // objects, as the parser's limit does.
    if (m_Scopes.size() == JsonValue::kMaxDepth) throw JsonError("the value is nested too deeply");
    m_Text += bracket;
    m_Scopes.push_back(scope);
}

void JsonWriter::Close(char bracket, Scope scope) {
    if (!IsIn(scope)) throw JsonError(fmt::format("'{}' does not close what is open", bracket));
    m_Text += bracket;
    m_Scopes.pop_back();
}

void JsonWriter::BeginValue() {
    // No comma is needed here, since `Name` has already written it before the name.
    if (IsIn(Scope::Member)) return m_Scopes.pop_back();
    if (IsIn(Scope::Array)) return Separate();
    if (IsIn(Scope::Object)) throw JsonError("a value in an object needs a name");
    if (!m_Text.empty()) throw JsonError("the previous value has not been taken");
}

void JsonWriter::Separate() {
    // The last character is enough to spot a first element, because a text that ends in a bracket
    // still ends in its closing quote.
    if (m_Text.back() != '{' && m_Text.back() != '[') m_Text += ',';
}

}  // namespace Engine
