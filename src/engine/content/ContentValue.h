#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentNode.h"

namespace Engine {

class SceneNode;

/// How a type is read from content and copied by cloning. Codec.h has those of the common types.
template <class T>
struct Codec;

/// The nodes from which the paths in a value are followed. A data asset has none.
struct NodeScope {
    /// The node that the value was written on.
    SceneNode* self = nullptr;
    /// The top of the scene or the root of the blueprint that the value was written in.
    SceneNode* top = nullptr;
};

/// A value of the content on its way into a field. It knows which field that is, so that every complaint can name the
/// file, the line and the field.
class ContentValue {
public:
    /// `node`, `owner` and `field` must outlive the value.
    explicit ContentValue(const ContentNode& node, std::string_view owner = {}, NodeScope scope = {},
                          std::string_view field = {})
        : m_Node(&node), m_Owner(owner), m_Field(field), m_Scope(scope) {}

    const ContentNode& Raw() const { return *m_Node; }
    const NodeScope& Scope() const { return m_Scope; }
    /// The key that it stands under in a map.
    const std::string& Key() const { return m_Node->key; }

    bool IsNull() const { return m_Node->kind == ContentNode::Kind::Null; }
    bool IsScalar() const { return m_Node->kind == ContentNode::Kind::Scalar; }
    bool IsList() const { return m_Node->kind == ContentNode::Kind::List; }
    bool IsMap() const { return m_Node->kind == ContentNode::Kind::Map; }

    template <class T>
    void ReadInto(T& out) const {
        Codec<T>::Read(*this, out);
    }

    template <class T>
    T As() const {
        T out{};
        ReadInto(out);
        return out;
    }

    /// A scalar's text. `what` names what was expected, should it be no scalar.
    const std::string& Text(std::string_view what = "a text") const;
    /// The items of a list. Nothing at all counts as an empty list.
    std::vector<ContentValue> Items() const;
    /// The values of a map. Nothing at all counts as an empty map.
    std::vector<ContentValue> Entries() const;
    std::optional<ContentValue> Find(std::string_view key) const;
    ContentValue Require(std::string_view key) const;
    /// Fails unless this is a map with no other keys than these.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// The same value, known from here on as this field of this class.
    ContentValue Labelled(std::string_view owner, std::string_view field) const {
        return ContentValue(*m_Node, owner, m_Scope, field);
    }
    /// Another node, read for the same field.
    ContentValue With(const ContentNode& node) const { return ContentValue(node, m_Owner, m_Scope, m_Field); }

    [[noreturn]] void Fail(std::string_view message) const;
    /// Fails with "expected `what`, found ...".
    [[noreturn]] void FailExpecting(std::string_view what) const;

private:
    const ContentNode* m_Node;
    std::string_view m_Owner;
    std::string_view m_Field;
    NodeScope m_Scope;
};

}  // namespace Engine
