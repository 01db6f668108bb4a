#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One value of a parsed YAML file, which remembers where it was written.
struct ContentNode {
    enum class Kind { Null, Scalar, List, Map };

    /// Throws `ContentError` for text that is not YAML or has a key twice in one map. `file` is for messages.
    static ContentNode Parse(std::string_view yaml, std::string file);

    /// Throws a `ContentError` that begins with this value's file and line.
    [[noreturn]] void Fail(std::string_view message) const;

    /// The value under `name` in a map, or null.
    const ContentNode* Find(std::string_view name) const;

    Kind kind = Kind::Null;
    /// A scalar's text.
    std::string text;
    /// A quoted scalar is text, never a number or a truth value.
    bool isQuoted = false;
    /// The key that this value stands under, when it is in a map.
    std::string key;
    /// The items of a list or the values of a map, as written.
    std::vector<ContentNode> children;

    std::shared_ptr<const std::string> file;
    int line = 1;
};

}  // namespace Engine
