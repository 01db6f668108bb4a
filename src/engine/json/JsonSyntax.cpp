/*
 * Parses JSON text into a `JsonValue` tree and escapes strings for writing. `ParseJson` runs the
 * library's event parser, and `JsonTreeBuilder` hangs each value that it reports under the
 * innermost open container. The handlers return true or throw `JsonError`, which is why the result
 * of `sax_parse` needs no check.
 */
#include "engine/json/JsonSyntax.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {

using Json = nlohmann::json;

/// Makes a tree of the parser's events. Neither of them recurses.
class JsonTreeBuilder final : public Json::json_sax_t {
public:
    JsonValue TakeRoot() { return std::move(m_Root); }

    bool null() override { return AddScalar(Kind::Null, {}); }
    bool boolean(bool value) override { return AddScalar(Kind::Boolean, value ? "true" : "false"); }
    bool number_integer(int64_t value) override { return AddScalar(Kind::Number, fmt::to_string(value)); }
    bool number_unsigned(uint64_t value) override { return AddScalar(Kind::Number, fmt::to_string(value)); }
    bool string(std::string& text) override { return AddScalar(Kind::Text, std::move(text)); }
    bool binary(Json::binary_t&) override { throw JsonError("binary data is no JSON"); }

    bool number_float(double, const std::string& written) override {
        // The parser has put the locale's decimal mark in place of the point.
        std::string text = written;
        // The first character that belongs to no digit, sign or exponent is the mark: `1,5e3`
        // becomes `1.5e3`, while `1e5` has none and stays as it is.
        if (const size_t mark = text.find_first_not_of("0123456789+-eE"); mark != std::string::npos) text[mark] = '.';
        return AddScalar(Kind::Number, std::move(text));
    }

    bool key(std::string& name) override {
        m_Name = std::move(name);
        return true;
    }

    bool start_object(size_t) override { return Open(Kind::Object); }
    bool start_array(size_t) override { return Open(Kind::Array); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool parse_error(size_t position, const std::string&, const Json::exception&) override {
        throw JsonError(fmt::format("malformed JSON at byte {}", position));
    }

private:
    using Kind = JsonValue::Kind;

    // Taking the name empties `m_Name`, so in `{"a":[1]}` the array is called `a` and the 1 inside
    // it has no name.
    JsonValue& Add(Kind kind) {
        JsonValue& value = m_Open.empty() ? m_Root : m_Open.back()->m_Children.emplace_back();
        value.m_Kind = kind;
        value.m_Name = std::exchange(m_Name, {});
        return value;
    }

    bool AddScalar(Kind kind, std::string text) {
        Add(kind).m_Text = std::move(text);
        return true;
    }

    bool Open(Kind kind) {
        // Tested before the push, so 128 containers may be open at once and the 129th throws.
        if (m_Open.size() == JsonValue::kMaxDepth) throw JsonError("the JSON is nested too deeply");
        m_Open.push_back(&Add(kind));
        return true;
    }

    bool Close() {
        m_Open.pop_back();
        return true;
    }

    JsonValue m_Root;
    /// These stay in place, because only the innermost gains children.
    std::vector<JsonValue*> m_Open;
    // Set by `key` and used up by the next value, be it a scalar or a container.
    std::string m_Name;
};

JsonValue Detail::ParseJson(std::string_view text) {
    // The parser would take it for the end of the text.
    if (text.find('\0') != std::string_view::npos) throw JsonError("malformed JSON: it holds a zero byte");
    JsonTreeBuilder builder;
    Json::sax_parse(text, &builder);
    return builder.TakeRoot();
}

void Detail::AppendJsonString(std::string& out, std::string_view text) {
    // Names and type tags are all plain, and so are written without an allocation.
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    // Bytes above 127 fail the test whether `char` is signed or not: they lie either below the
    // space or above `~`. An empty text passes and is written as two quotes.
    if (std::ranges::all_of(text, isPlain)) {
        out.append(1, '"').append(text).append(1, '"');
    } else {
        // An indent of -1 keeps the output on one line. The `false` leaves valid non-ASCII text
        // unescaped, and `replace` stops `dump` from throwing on bad UTF-8.
        constexpr int kCompact = -1;
        out += Json(text).dump(kCompact, ' ', false, Json::error_handler_t::replace);
    }
}

}  // namespace Engine
