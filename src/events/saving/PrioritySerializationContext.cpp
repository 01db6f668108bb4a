/*
 * Reads go through `FirstWith`, which asks the contexts in list order and stops at the first that
 * holds the key. Writes, `Clear` and `Push` walk the whole list in that same order.
 */
#include "events/saving/PrioritySerializationContext.h"

namespace Serialization {

bool PrioritySerializationContext::Contains(std::string_view key) const {
    return FirstWith(key) != nullptr;
}

void PrioritySerializationContext::Clear() {
    for (const auto& context : m_SubContexts) context->Clear();
}

// A read-only context ignores its share of this, so one that stands first and holds the key goes
// on answering with its old text. Writable contexts belong ahead of it.
void PrioritySerializationContext::SetString(std::string_view key, std::string_view value) {
    for (const auto& context : m_SubContexts) context->SetString(key, value);
}

// With no holder, or no contexts at all, the fallback is copied here.
std::string PrioritySerializationContext::GetString(std::string_view key, std::string_view fallback) const {
    const SerializationContext* context = FirstWith(key);
    return context ? context->GetString(key, fallback) : std::string(fallback);
}

void PrioritySerializationContext::Push() {
    for (const auto& context : m_SubContexts) context->Push();
}

const SerializationContext* PrioritySerializationContext::FirstWith(std::string_view key) const {
    for (const auto& context : m_SubContexts) {
        if (context->Contains(key)) return context.get();
    }
    return nullptr;
}

}  // namespace Serialization
