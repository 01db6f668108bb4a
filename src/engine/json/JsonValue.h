#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonError.h"

namespace Engine {

/// A value read from JSON text, with all that is inside it. Asking it for what it is not throws a `JsonError` that
/// names the member. Nothing is converted: "5" is no number, and 5.5 no whole one.
class JsonValue {
public:
    enum class Kind { Null, Boolean, Number, Text, Array, Object };

    /// How many arrays and objects may stand inside each other. It keeps every recursive reader within its stack.
    static constexpr size_t kMaxDepth = 128;
    /// The member that names the class of an object.
    static constexpr std::string_view kTypeTag = "$type";

    /// Throws `JsonError` unless all of `text` is one value.
    static JsonValue Parse(std::string_view text);

    Kind GetKind() const { return m_Kind; }
    bool IsNull() const { return m_Kind == Kind::Null; }
    bool IsArray() const { return m_Kind == Kind::Array; }
    bool IsObject() const { return m_Kind == Kind::Object; }

    template <class T>
    T As() const {
        T out{};
        ReadInto(out);
        return out;
    }

    std::span<const JsonValue> Items() const;

    /// An object's member, or null when it has none of this name. Of several, the last counts.
    const JsonValue* Find(std::string_view name) const;
    /// A member that must be there and must not be null.
    const JsonValue& Require(std::string_view name) const;
    /// Reads a member into `out`, which keeps its value when the member is absent.
    template <class T>
    void ReadMember(std::string_view name, T& out) const {
        if (const JsonValue* member = Find(name)) member->ReadInto(out);
    }
    std::string TypeTag() const { return Require(kTypeTag).As<std::string>(); }

private:
    friend class JsonTreeBuilder;

    void ReadInto(bool& out) const;
    void ReadInto(int32_t& out) const;
    void ReadInto(int64_t& out) const;
    void ReadInto(float& out) const;
    void ReadInto(double& out) const;
    void ReadInto(std::string& out) const;

    template <class Number>
    Number ToNumber(std::string_view what) const;
    void Expect(Kind kind, std::string_view what) const;
    [[noreturn]] void FailExpecting(std::string_view what) const;

    Kind m_Kind = Kind::Null;
    std::string m_Name;
    /// A number stays text until its type is known, so that it is rounded only once.
    std::string m_Text;
    std::vector<JsonValue> m_Children;
};

}  // namespace Engine
