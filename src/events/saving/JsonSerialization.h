#pragma once

#include <concepts>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonValue.h"
#include "engine/json/JsonWriter.h"
#include "events/Namespaces.h"

namespace Serialization {

/// A record that writes itself as JSON and reads itself back. An item, an order and a level record write a whole
/// object. A component, a drop-table entry and a timer write only members, into an object that their caller has opened.
class IJsonSerializable {
public:
    virtual ~IJsonSerializable() = default;

    virtual void Serialize(JsonWriter& writer) const = 0;
    /// Takes the members that it knows from an object. Those that are absent keep their values.
    virtual void Deserialize(const JsonValue& object) = 0;
};

/// Turns records into text and back.
///
/// What can be read is a record, a `shared_ptr` to one, which may be null, or a `vector` of either. Text that is
/// malformed or does not fit throws `JsonError`.
class JsonSerialization {
public:
    /// Whatever a record throws reaches the caller, and leaves nothing behind in the next text.
    static std::string Serialize(const IJsonSerializable& record);

    /// An array of records, or of pointers to them.
    template <std::ranges::input_range Records>
    static std::string Serialize(const Records& records) {
        Loan loan;
        Write(loan.Writer(), records);
        return loan.Writer().Take();
    }

    template <class T>
    static T Deserialize(std::string_view json) {
        T out{};
        Read(JsonValue::Parse(json), out);
        return out;
    }

    /// A copy that holds only what the record writes.
    template <std::derived_from<IJsonSerializable> T>
    static std::shared_ptr<T> Instantiate(const T& record) {
        return Deserialize<std::shared_ptr<T>>(Serialize(record));
    }

    // For records that hold others.

    static void Write(JsonWriter& writer, const IJsonSerializable& record) { record.Serialize(writer); }

    template <class T>
    static void Write(JsonWriter& writer, const std::shared_ptr<T>& record) {
        record ? Write(writer, *record) : writer.Null();
    }

    template <std::ranges::input_range Records>
    static void Write(JsonWriter& writer, const Records& records) {
        writer.BeginArray();
        for (const auto& record : records) Write(writer, record);
        writer.EndArray();
    }

    /// Puts an object round a record that writes only members.
    static void WriteObject(JsonWriter& writer, const IJsonSerializable& members);

    static void Read(const JsonValue& value, IJsonSerializable& out);

    template <class T>
    static void Read(const JsonValue& value, std::shared_ptr<T>& out) {
        out = value.IsNull() ? nullptr : std::make_shared<T>();
        if (out) Read(value, *out);
    }

    /// Null reads as an empty list.
    template <class T>
    static void Read(const JsonValue& value, std::vector<T>& out) {
        out.clear();
        if (value.IsNull()) return;
        for (const JsonValue& item : value.Items()) Read(item, out.emplace_back());
    }

    /// `out` keeps its value when the member is absent.
    template <class T>
    static void ReadMember(const JsonValue& object, std::string_view name, T& out) {
        if (const JsonValue* member = object.Find(name)) Read(*member, out);
    }

private:
    /// Borrows the run's writer, for the sake of its buffer, and gives it back empty. A loan that begins within
    /// another finds none to borrow, so the two cannot mix their texts.
    class Loan {
    public:
        Loan();
        ~Loan();
        Loan(const Loan&) = delete;
        Loan& operator=(const Loan&) = delete;

        JsonWriter& Writer() { return m_Writer; }

    private:
        JsonWriter& m_Shared;
        JsonWriter m_Writer;
    };
};

}  // namespace Serialization
