/*
 * Checks JSON writing, reading and deep copying with a small recursive type. Tray nests through a
 * shared pointer and can run a hook in the middle of its own output, which lets a test throw or
 * serialize again while an outer call is half done. Reading goes by member name, and text of the
 * wrong shape has to end in a JsonError.
 */
#include <stdexcept>

#include "events/EventsTest.h"
#include "events/saving/JsonSerialization.h"

namespace Serialization {
namespace {

struct Tray final : IJsonSerializable {
    Tray() = default;
    explicit Tray(int count) : cups(count) {}

    void Serialize(JsonWriter& writer) const override {
        writer.BeginObject();
        writer.Member("cups", cups);
        // Runs after "cups" but before "below", so the object is still open when the hook throws
        // or serializes another Tray.
        if (whileWriting) whileWriting();
        writer.Name("below");
        JsonSerialization::Write(writer, below);
        writer.EndObject();
    }

    void Deserialize(const JsonValue& object) override {
        object.ReadMember("cups", cups);
        JsonSerialization::ReadMember(object, "below", below);
    }

    // Stays 4 when the text has no "cups" member.
    int32_t cups = 4;
    std::shared_ptr<Tray> below;
    std::function<void()> whileWriting;
};

using Json = Events::EventsTest;

TEST_F(Json, EachCallGivesOnlyItsOwnTextWhateverBecameOfTheOthers) {
    const std::string two = R"({"cups":2,"below":null})";
    EXPECT_EQ(JsonSerialization::Serialize(std::vector<Tray>()), "[]");
    EXPECT_EQ(JsonSerialization::Serialize(std::vector{Tray(2), Tray(2)}), "[" + two + "," + two + "]");

    Tray tray(2);
    tray.whileWriting = [] { throw std::runtime_error("dropped"); };
    // The exception leaves an array with one whole Tray and one cut off after "cups"; the next
    // call must show none of it.
    EXPECT_THROW(JsonSerialization::Serialize(std::vector{Tray(1), tray}), std::runtime_error);
    EXPECT_EQ(JsonSerialization::Serialize(Tray(2)), two);

    tray.whileWriting = [&] { EXPECT_EQ(JsonSerialization::Serialize(Tray(2)), two); };
    EXPECT_EQ(JsonSerialization::Serialize(tray), two);
}

TEST_F(Json, ReadsByNameAndCopiesDeeply) {
    const auto trays = JsonSerialization::Deserialize<std::vector<Tray>>(R"([{"version":2,"below":{"cups":1}}])");
    ASSERT_EQ(trays.size(), 1U);

    const std::shared_ptr<Tray> copy = JsonSerialization::Instantiate(trays[0]);
    EXPECT_EQ(copy->cups, 4);
    EXPECT_EQ(copy->below->cups, 1);
    EXPECT_NE(copy->below, trays[0].below);
    EXPECT_EQ(copy->below->below, nullptr);
}

TEST_F(Json, TextThatDoesNotFitThrows) {
    // 900,000 characters of nested objects that are never closed; the reader has to answer with a
    // JsonError, not exhaust the stack.
    std::string deep;
    for (int i = 0; i < 100'000; ++i) deep += R"({"below":)";
    for (const std::string& text :
         std::vector<std::string>{"", "{", "[]", "null", R"({"cups":"2"})", R"({"below":3})", deep}) {
        EXPECT_THROW(JsonSerialization::Deserialize<Tray>(text), JsonError) << text.substr(0, 20);
    }
    EXPECT_THROW(JsonSerialization::Deserialize<std::vector<Tray>>("{}"), JsonError);
}

}  // namespace
}  // namespace Serialization
