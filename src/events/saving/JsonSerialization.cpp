/*
 * Turns records into JSON text through a writer borrowed from the runtime, and checks a value's
 * shape before a record reads it.
 */
#include "events/saving/JsonSerialization.h"

#include <utility>

#include "engine/core/Runtime.h"

namespace Serialization {

// m_Shared must be declared before m_Writer, because members initialise in that order and the
// exchange goes through the reference.
JsonSerialization::Loan::Loan() : m_Shared(Runtime::Get<JsonWriter>()), m_Writer(std::exchange(m_Shared, {})) {}

JsonSerialization::Loan::~Loan() {
    m_Writer.Reset();
    m_Shared = std::move(m_Writer);
}

std::string JsonSerialization::Serialize(const IJsonSerializable& record) {
    Loan loan;
    record.Serialize(loan.Writer());
    // The text is taken out before the loan's destructor resets the writer.
    return loan.Writer().Take();
}

void JsonSerialization::WriteObject(JsonWriter& writer, const IJsonSerializable& members) {
    writer.BeginObject();
    members.Serialize(writer);
    writer.EndObject();
}

void JsonSerialization::Read(const JsonValue& value, IJsonSerializable& out) {
    // Checked here, since a record that has no members would never notice.
    if (!value.IsObject()) throw JsonError("A record must be an object");
    out.Deserialize(value);
}

}  // namespace Serialization
