/*
 * Builds a `ContentNode` tree from the event stream of yaml-cpp. Scalars and nulls are complete at
 * once, while lists and maps wait on a stack until their end event; `Finish` then hands each
 * completed node to the collection on top of the stack, or makes it the result when the stack is
 * empty. Both syntax errors and the collector's own complaints leave as `ContentError` with a file
 * and a line.
 */
#include "engine/content/ContentNode.h"

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include "engine/core/Errors.h"

namespace Engine {
namespace {

/// Builds the tree straight from the parser's events, which is several times faster than going through its own nodes.
class TreeCollector final : public YAML::EventHandler {
public:
    explicit TreeCollector(std::string file) : m_File(std::make_shared<const std::string>(std::move(file))) {
        // An empty file produces no node, so the default result needs the file name for later
        // messages.
        m_Result.file = m_File;
    }

    ContentNode Take() { return std::move(m_Result); }

    ContentNode NodeAt(const YAML::Mark& mark, ContentNode::Kind kind = ContentNode::Kind::Null) const {
        // Marks count lines from 0 and use -1 for an unknown place, while messages count from 1: 4
        // becomes 5, and -1 becomes 1.
        return {.kind = kind, .file = m_File, .line = std::max(mark.line, 0) + 1};
    }

    void OnDocumentStart(const YAML::Mark& mark) override {
        if (std::exchange(m_HasDocument, true)) NodeAt(mark).Fail("a file holds only one document");
    }
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Finish(NodeAt(mark), anchor); }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto original = m_Anchors.find(anchor);
        // An anchor is recorded only when its node is finished. An alias inside the collection it
        // names therefore finds nothing, which keeps the tree free of cycles.
        if (original == m_Anchors.end()) NodeAt(mark).Fail("an alias cannot stand inside what it names");
        // The alias becomes a full copy of the node. It passes no anchor, since the original is
        // already recorded.
        Finish(original->second, YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override {
        ContentNode node = NodeAt(mark, ContentNode::Kind::Scalar);
        node.text = value;
        // The parser reports a quoted scalar with the tag "!", which is how "5" in quotes stays a
        // text.
        node.isQuoted = tag == "!";
        Finish(std::move(node), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        m_Open.push_back({NodeAt(mark, ContentNode::Kind::List), anchor});
    }
    void OnSequenceEnd() override { Close(); }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        m_Open.push_back({NodeAt(mark, ContentNode::Kind::Map), anchor});
    }
    void OnMapEnd() override { Close(); }

private:
    struct Collection {
        ContentNode node;
        YAML::anchor_t anchor;
        // The key that has been read and still waits for its value. It is used only in maps.
        std::optional<ContentNode> pendingKey;
    };

    void Close() {
        // The collection leaves the stack before `Finish` runs, or it would be added to itself
        // instead of its parent.
        Collection collection = std::move(m_Open.back());
        m_Open.pop_back();
        Finish(std::move(collection.node), collection.anchor);
    }

    void Finish(ContentNode node, YAML::anchor_t anchor) {
        // Stored before the key is set below, so an alias does not bring along the key of the
        // original.
        if (anchor != YAML::NullAnchor) m_Anchors[anchor] = node;
        if (m_Open.empty()) {
            m_Result = std::move(node);
            return;
        }

        Collection& parent = m_Open.back();
        if (parent.node.kind == ContentNode::Kind::Map) {
            // Keys and values of a map arrive as alternating nodes. For "size: 3" the first scalar
            // has no pending key and becomes one; the second finds "size" pending and is stored
            // under it.
            if (!parent.pendingKey) return TakeKey(parent, std::move(node));
            node.key = std::move(parent.pendingKey->text);
            node.line = parent.pendingKey->line;
            parent.pendingKey.reset();
        }
        parent.node.children.push_back(std::move(node));
    }

    static void TakeKey(Collection& map, ContentNode key) {
        if (key.kind != ContentNode::Kind::Scalar) key.Fail("a key must be a name");
        // `Find` returns the first match, so a second value under the same key would be ignored
        // without a word.
        if (map.node.Find(key.text)) key.Fail(fmt::format("'{}' is given twice", key.text));
        map.pendingKey = std::move(key);
    }

    std::shared_ptr<const std::string> m_File;
    std::vector<Collection> m_Open;
    std::map<YAML::anchor_t, ContentNode> m_Anchors;
    ContentNode m_Result;
    bool m_HasDocument = false;
};

}  // namespace

ContentNode ContentNode::Parse(std::string_view yaml, std::string file) {
    TreeCollector collector(std::move(file));
    try {
        std::istringstream stream{std::string(yaml)};
        YAML::Parser parser(stream);
        // The loop goes on past the first document so that a second one reaches `OnDocumentStart`
        // and is refused.
        while (parser.HandleNextDocument(collector)) {
        }
    } catch (const YAML::Exception& error) {
        collector.NodeAt(error.mark).Fail(error.msg);
    }
    return collector.Take();
}

void ContentNode::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}:{}: {}", file ? *file : "", line, message));
}

const ContentNode* ContentNode::Find(std::string_view name) const {
    // Items of a list have empty keys, so without this test a search for an empty name would match
    // the first item.
    if (kind != Kind::Map) return nullptr;
    const auto child = std::ranges::find(children, name, &ContentNode::key);
    return child != children.end() ? &*child : nullptr;
}

}  // namespace Engine
