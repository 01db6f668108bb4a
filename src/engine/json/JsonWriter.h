#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonError.h"

namespace Engine {

/// Writes one JSON value after another as compact text, members in the order given, in a buffer that it reuses.
/// Whatever it gives out, `JsonValue` reads back: a call out of place, nesting too deep, and a number that is infinite
/// or NaN throw `JsonError`. After a failure, of its own or of its caller's, `Reset` it.
class JsonWriter {
public:
    void BeginObject() { Open('{', Scope::Object); }
    void EndObject() { Close('}', Scope::Object); }
    void BeginArray() { Open('[', Scope::Array); }
    void EndArray() { Close(']', Scope::Array); }

    /// Begins a member of the open object. Its value comes next.
    void Name(std::string_view name);

    void Null() { Literal("null"); }
    void Value(bool value) { Literal(value ? "true" : "false"); }
    void Value(int32_t value) { Value(int64_t{value}); }
    void Value(int64_t value);
    /// The fewest digits that read back as the same number, and ".0" after a whole one.
    void Value(float value);
    void Value(double value);
    /// Bytes that are not UTF-8 become U+FFFD.
    void Value(std::string_view text);
    void Value(const char* text) { Value(std::string_view(text)); }

    template <class T>
    void Member(std::string_view name, const T& value) {
        Name(name);
        Value(value);
    }

    /// The text of the finished value. The writer is then ready for the next.
    std::string Take();
    /// Discards what has been written.
    void Reset();

private:
    /// `Member` lasts from a name until its value begins.
    enum class Scope : uint8_t { Array, Object, Member };

    template <class Number>
    void Real(Number value);
    void Literal(std::string_view text);
    void Open(char bracket, Scope scope);
    void Close(char bracket, Scope scope);
    void BeginValue();
    void Separate();
    bool IsIn(Scope scope) const { return !m_Scopes.empty() && m_Scopes.back() == scope; }

    std::string m_Text;
    std::vector<Scope> m_Scopes;
};

}  // namespace Engine
