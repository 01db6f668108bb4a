/*
 * Collects error messages without repeats and finds the content nodes that they point to. The
 * lookups accept null and give null for what is not there, so they can be nested without checks
 * between them. Such a null may go straight to Add, which then leaves out the place.
 */
#include "check-content/Breaches.h"

#include <algorithm>

#include <fmt/format.h>

namespace ContentCheck {

using Engine::ContentNode;

void Breaches::Add(const ContentNode* where, std::string_view message) {
    if (!where) return AddError(std::string(message));
    // A node without a file still gives its line, after an empty name.
    AddError(fmt::format("{}:{}: {}", where->file ? *where->file : "", where->line, message));
}

void Breaches::AddError(std::string text) {
    // Compares the whole text, place included, so the same message at two lines is kept twice.
    if (std::ranges::find(m_All, text) == m_All.end()) m_All.push_back(std::move(text));
}

const ContentNode* FieldOf(const ContentNode* node, std::string_view key) {
    return node ? node->Find(key) : nullptr;
}

const ContentNode* EntryOf(const ContentNode* node, size_t index) {
    // An index equal to the count is already past the end.
    if (!node || node->kind != ContentNode::Kind::List || index >= node->children.size()) return nullptr;
    return &node->children[index];
}

const ContentNode* ComponentOf(const ContentNode* list, std::string_view className) {
    if (!list) return nullptr;
    for (const ContentNode& entry : list->children) {
        // A component without fields is written as its class's name alone.
        if (entry.kind == ContentNode::Kind::Scalar && entry.text == className) return &entry;
        // The result is what stands under the class's name, whereas the scalar form above gives
        // the entry itself. The first match wins.
        if (const ContentNode* fields = entry.Find(className)) return fields;
    }
    return nullptr;
}

}  // namespace ContentCheck
