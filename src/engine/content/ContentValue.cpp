/*
 * Gives checked access to a parsed node and words the complaints about it. Each value derived here
 * keeps the owner and scope of the one it came from, so an error deep inside a structure can still
 * name the field where reading began. Failures pass through `Fail`, which puts that label before
 * the message and leaves file and line to the node.
 */
#include "engine/content/ContentValue.h"

#include <algorithm>

#include <fmt/format.h>

namespace Engine {

const std::string& ContentValue::Text(std::string_view what) const {
    if (!IsScalar()) FailExpecting(what);
    return m_Node->text;
}

std::vector<ContentValue> ContentValue::Items() const {
    // A null node has no children, so the loop below yields an empty list for it.
    if (!IsList() && !IsNull()) FailExpecting("a list");
    std::vector<ContentValue> items;
    for (const ContentNode& child : m_Node->children) items.push_back(With(child));
    return items;
}

std::vector<ContentValue> ContentValue::Entries() const {
    if (!IsMap() && !IsNull()) FailExpecting("a map");
    std::vector<ContentValue> entries;
    // Going through `Find` labels each entry by its key when no field is known yet. The key comes
    // from this same node, so the lookup has a result.
    for (const ContentNode& child : m_Node->children) entries.push_back(*Find(child.key));
    return entries;
}

std::optional<ContentValue> ContentValue::Find(std::string_view key) const {
    const ContentNode* child = m_Node->Find(key);
    if (!child) return std::nullopt;
    // A field that is already known wins over the key. Below the field "size", the value under "x"
    // still complains as "size". The label views the key stored in the node and not the argument,
    // which may be gone sooner.
    return ContentValue(*child, m_Owner, m_Scope, m_Field.empty() ? child->key : m_Field);
}

ContentValue ContentValue::Require(std::string_view key) const {
    if (!IsMap()) FailExpecting(fmt::format("a map with '{}'", key));
    const std::optional<ContentValue> value = Find(key);
    if (!value) Fail(fmt::format("'{}' is missing", key));
    return *value;
}

void ContentValue::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const ContentValue& entry : Entries()) {
        if (std::ranges::find(keys, entry.Key()) != keys.end()) continue;
        // `With` points to the line of the unknown entry but keeps the label of this value,
        // because the unknown key is no field to blame.
        With(entry.Raw()).Fail(fmt::format("there is no field '{}', only {}", entry.Key(), fmt::join(keys, ", ")));
    }
}

void ContentValue::Fail(std::string_view message) const {
    if (m_Owner.empty() && m_Field.empty()) m_Node->Fail(message);
    // The dot appears only between two names: "Door.speed: ..." with both, "speed: ..." with the
    // field alone.
    const std::string_view dot = m_Owner.empty() || m_Field.empty() ? "" : ".";
    m_Node->Fail(fmt::format("{}{}{}: {}", m_Owner, dot, m_Field, message));
}

void ContentValue::FailExpecting(std::string_view what) const {
    const std::string found = IsScalar() ? fmt::format("'{}'", m_Node->text)
                              : IsList() ? fmt::format("a list of {}", m_Node->children.size())
                              : IsMap()  ? "a map"
                                         : "nothing";
    Fail(fmt::format("expected {}, found {}", what, found));
}

}  // namespace Engine
