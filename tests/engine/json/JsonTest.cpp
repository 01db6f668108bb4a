/*
 * Checks the JSON writer and reader, separately and against each other. Values go through a
 * JsonWriter to text, and through JsonValue::Parse and As back to a typed value. Both sides refuse
 * bad input with a JsonError. A writer is reused after Take() or Reset(), so several tests also
 * check that nothing lingers in it.
 */
#include <bit>
#include <functional>
#include <limits>

#include <gmock/gmock.h>

#include "engine/json/JsonValue.h"
#include "engine/json/JsonWriter.h"

namespace Engine {
namespace {

using namespace std::string_literals;
using testing::ThrowsMessage;

template <class T>
std::string Written(const T& value) {
    JsonWriter writer;
    writer.Value(value);
    return writer.Take();
}

template <class T>
T RoundTrip(const T& value) {
    // The call depends on T, so As needs the template keyword to be parsed as a template.
    return JsonValue::Parse(Written(value)).template As<T>();
}

TEST(JsonTest, WritesCompactTextInTheOrderGiven) {
    JsonWriter writer;
    writer.BeginObject();
    writer.Member("z", -12);
    writer.Name("list");
    writer.BeginArray();
    writer.BeginObject();
    writer.Member(JsonValue::kTypeTag, "Chest, Game[");
    writer.Member("open", true);
    writer.EndObject();
    writer.BeginArray();
    writer.EndArray();
    writer.Null();
    writer.Value(0.1F);
    writer.EndArray();
    writer.Member("a\"", 3.0);
    writer.EndObject();
    // The float 0.1F is written with just the digits a float needs, not as 0.10000000149011612,
    // and 3.0 keeps its fraction.
    EXPECT_EQ(writer.Take(), R"({"z":-12,"list":[{"$type":"Chest, Game[","open":true},[],null,0.1],"a\"":3.0})");

    // Take() has left the writer empty; otherwise this would be a second top-level value and be
    // refused.
    writer.Value(false);
    EXPECT_EQ(writer.Take(), "false");
}

TEST(JsonTest, NumbersAndTextsComeBackExactly) {
    using Limits = std::numeric_limits<float>;
    // The last one comes back wrong when it is read as a double first.
    for (const float value : {-0.0F, 1 / 3.0F, 1e20F, Limits::max(), Limits::denorm_min(), 7.038531e-26F}) {
        // Comparing bits tells -0 from 0, which == would treat as equal.
        EXPECT_EQ(std::bit_cast<uint32_t>(RoundTrip(value)), std::bit_cast<uint32_t>(value)) << value;
    }
    EXPECT_EQ(RoundTrip(0.1 + 0.2), 0.1 + 0.2);
    EXPECT_EQ(RoundTrip(INT64_MIN), INT64_MIN);
    EXPECT_EQ(RoundTrip(INT64_MAX), INT64_MAX);

    // The s suffix keeps the length of the literal, so the text with \0 in its middle is not cut
    // short there.
    for (const std::string& text : {"\""s, "\\"s, "\n\0\x1f"s, "café ☕"s, ""s}) EXPECT_EQ(RoundTrip(text), text);
    // The lone byte \xff and the unfinished three-byte sequence \xe2\x98 each come back as one
    // replacement character.
    EXPECT_EQ(RoundTrip("a\xff-\xe2\x98"s), "a\uFFFD-\uFFFD");
}

TEST(JsonTest, TheWriterRefusesWhatCouldNotBeReadAndRecovers) {
    JsonWriter w;
    const std::function<void()> mistakes[] = {
        [&] { w.Take(); },
        [&] { w.BeginArray(), w.Take(); },
        [&] { w.Value(1), w.Value(2); },
        [&] { w.EndArray(); },
        [&] { w.BeginArray(), w.EndObject(); },
        [&] { w.BeginArray(), w.Name("a"); },
        [&] { w.BeginObject(), w.Value(1); },
        [&] { w.BeginObject(), w.Name("a"), w.Name("b"); },
        [&] { w.BeginObject(), w.Name("a"), w.EndObject(); },
        [&] { w.Value(std::numeric_limits<float>::quiet_NaN()); },
        [&] { w.Value(-std::numeric_limits<double>::infinity()); },
        [&] {
            // The <= opens one array more than the depth allowed.
            for (size_t i = 0; i <= JsonValue::kMaxDepth; ++i) w.BeginArray();
        },
    };
    for (const auto& mistake : mistakes) {
        // All mistakes share one writer; the pointer difference gives the index of the one that
        // failed to throw.
        EXPECT_THROW(mistake(), JsonError) << "mistake " << &mistake - mistakes;
        // A mistake may leave arrays or names open, so the writer is reset before it is shown to
        // work again.
        w.Reset();
        w.Value(1);
        EXPECT_EQ(w.Take(), "1");
    }
}

TEST(JsonTest, ReadsMembersByNameAndKeepsDefaults) {
    const JsonValue record = JsonValue::Parse(
        R"( {"$type": "Chest", "extra": {"n": 9}, "n": 1, "n": 2, "none": null, "list": [{"on": true}, 4]} )");
    int n = -1;
    int absent = -1;
    // Of two members with the same name the last one wins, giving 2; the 9 belongs to the nested
    // object and is not found.
    record.ReadMember("n", n);
    // A missing member leaves the variable as it was, so its initial value serves as the default.
    record.ReadMember("absent", absent);

    EXPECT_EQ(record.TypeTag(), "Chest");
    EXPECT_EQ(n, 2);
    EXPECT_EQ(absent, -1);
    const auto list = record.Require("list").Items();
    ASSERT_EQ(list.size(), 2);
    EXPECT_TRUE(list[0].Require("on").As<bool>());
    EXPECT_EQ(list[1].As<float>(), 4);
    // Find() hands out an explicit null as a value, while Require() treats it like a missing
    // member.
    EXPECT_TRUE(record.Find("none")->IsNull());
    EXPECT_THROW(record.Require("none"), JsonError);
    EXPECT_THROW(record.Require("absent"), JsonError);
}

TEST(JsonTest, RefusesValuesOfTheWrongTypeOrOutOfRange) {
    // The first two lie one beyond the limits of int32_t, and 1.5 is refused rather than cut to 1.
    for (const char* text : {"2147483648", "-2147483649", "1.5", "\"5\"", "true", "null", "[1]"}) {
        EXPECT_THROW(JsonValue::Parse(text).As<int32_t>(), JsonError) << text;
    }
    EXPECT_THROW(JsonValue::Parse("9223372036854775808").As<int64_t>(), JsonError);
    // The number is a valid double, but the largest float is about 3.4e38.
    EXPECT_THROW(JsonValue::Parse("1e39").As<float>(), JsonError);
    EXPECT_THROW(JsonValue::Parse("\"true\"").As<bool>(), JsonError);
    EXPECT_THROW(JsonValue::Parse("1").As<std::string>(), JsonError);
    // Looking up a name in something other than an object is an error, not a missing member.
    EXPECT_THROW(JsonValue::Parse("[]").Find(""), JsonError);
    // The message names the member the value came from, so a fault can be found in a larger text.
    EXPECT_THAT([] { JsonValue::Parse(R"({"items": {}})").Require("items").Items(); },
                ThrowsMessage<JsonError>("'items': expected an array, found Object"));
}

TEST(JsonTest, RefusesMalformedAndAbsurdlyDeepText) {
    const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // Depth kMaxDepth itself is still accepted, the same limit that the writer keeps.
    EXPECT_TRUE(JsonValue::Parse(nested(JsonValue::kMaxDepth)).IsArray());
    for (const std::string& text :
         {""s, R"({"a":1)"s, "[1,]"s, "{}{}"s, "{}\0x"s, "NaN"s, "1e999"s, "\"\xff\""s, nested(1'000'000)}) {
        // The million brackets are shortened to 20 characters in a failure message.
        EXPECT_THROW(JsonValue::Parse(text), JsonError) << text.substr(0, 20);
    }
}

}  // namespace
}  // namespace Engine
