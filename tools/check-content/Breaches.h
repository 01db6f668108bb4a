#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentNode.h"

namespace ContentCheck {

/// The rules that the content breaks, each with its file and line, in the order they were found. The same breach found
/// twice, as when two assets refer to one that cannot be loaded, counts once.
class Breaches {
public:
    /// `where` may be null when the content does not say where the thing is, and the message then names it.
    void Add(const Engine::ContentNode* where, std::string_view message);
    /// The message of a `ContentError`, which begins with its place already.
    void AddError(std::string text);

    const std::vector<std::string>& All() const { return m_All; }
    bool IsEmpty() const { return m_All.empty(); }

private:
    std::vector<std::string> m_All;
};

/// Where the parts of a record are written. Each gives null when the part is not written, and so does a null `node`.
const Engine::ContentNode* FieldOf(const Engine::ContentNode* node, std::string_view key);
const Engine::ContentNode* EntryOf(const Engine::ContentNode* node, size_t index);
/// The first place that is known.
inline const Engine::ContentNode* Either(const Engine::ContentNode* first, const Engine::ContentNode* second) {
    return first ? first : second;
}
/// The entry of a list of components, such as a template's `m_Components`, that names this class.
const Engine::ContentNode* ComponentOf(const Engine::ContentNode* list, std::string_view className);

}  // namespace ContentCheck
